/*
 * Grows a bubble under a finger and makes it a solid ball once it stops. While it is held, touch
 * moves and frames both check for bees and squeezes before they steer, and the body is only a
 * sensor that follows a target. Growth is a tween on the skin, whose width serves as the bubble's
 * size throughout. Holding ends in let_go(), which cuts off touch and frames together. A drop
 * reports the covered area and a sting reports 0, but a pop() from outside reports nothing.
 */
#include "minigames/minigame_2/bubble.hpp"

#include "core/core.hpp"
#include "core/mathlib.hpp"
#include "core/ui_effects.hpp"
#include "minigames/frame/minigame.hpp"

namespace zarvelo {
namespace {

struct Fruit {
    std::string_view image;
    Size size;
};

constexpr Fruit fruits[BubbleLook::kind_count] = {
    {"strawberry", {42, 45}}, {"lemon", {45, 40}}, {"orange", {45, 44}}};

// Each step stretches one side and squeezes the other, until both end at 1.
const ui_effects::Bounce wobble{.times = {400, 350, 300, 250, 200, 150},
                                .scales_x = {1.05, 0.96, 1.03, 0.98, 0.99, 1},
                                .scales_y = {0.95, 1.04, 0.97, 1.02, 1.01, 1}};

std::string skin_picture(int kind, double width) {
    // The skin changes just above 90 and 180 points: kind 2 gives bubble_02_1 at width 90 and
    // bubble_02_2 at 120.
    const int size = width > 180 ? 3 : width > 90 ? 2 : 1;
    return minigame_picture(2, fmt::format("bubble_{:02}_{}", kind, size));
}

ImageDefinition fruit_picture(int kind) {
    const auto& [image, size] = fruits[kind - 1];
    return {minigame_picture(2, image), size.width, size.height};
}

}  // namespace

// The pictures take the parameter and not kind_, which is declared after them and so is not set
// yet.
BubbleLook::BubbleLook(Group& parent, Core& core, Point place, int kind)
    : Object(parent, core),
      skin(add_image("bubble", *this, {skin_picture(kind, first_width), first_width, first_width})),
      fruit(add_image("fruit", *this, fruit_picture(kind))),
      kind_(kind) {
    set_position(place);
    rotation = random().between(1, 360);
}

void BubbleLook::dress_for(double width) {
    skin.set_image(skin_picture(kind_, width));
}

Bubble::Bubble(Group& parent, Core& core, const Touch& touch, int kind, Hooks hooks)
    : BubbleLook(parent, core, touch.position, kind),
      hooks_(std::move(hooks)),
      body_(platform().physics.add_body(*this,
                                        {.radius = first_width / 2, .density = 0, .sensor = true})),
      finger_(touch.position) {
    alpha = 0.5;
    // The constructor's parameter hides the method of the same name, hence this->.
    on_touch = [this](const Touch& event) { return this->touch(event); };
    take_focus();
    body_.hold(finger_);
    blowing_.start("bubble_blow");

    const double full = screen().width();
    skin.transition = animate(skin).to({.width = full, .height = full}, 4s, easing::out_sine);
    growing_ = listen<Frame>([this](const Frame&) { grow(); });
}

bool Bubble::touch(const Touch& touch) {
    if (touch.moved()) {
        finger_ = touch.position;
        const Obstacles around = hooks_.obstacles();
        // The test is made at the goal, so dragging towards a bee can pop the bubble before it
        // gets there.
        if (const Point goal = aim(); keeps_growing(around, goal)) steer(around, goal);
    } else {
        drop();
    }
    return true;
}

void Bubble::grow() {
    if (width() >= screen().width() - 5) return drop();
    dress_for(width());
    // It steers on every frame: the finger may have stopped short of it, and things move around it.
    const Obstacles around = hooks_.obstacles();
    if (keeps_growing(around, position())) steer(around, aim());
}

/// The finger, or the place just before the first body on the way there.
Point Bubble::aim() const {
    const auto hit = platform().physics.ray_cast(position(), finger_);
    if (!hit) return finger_;
    // Stops a radius and 3 points short of the hit, on the bubble's side: 53 points for a width of
    // 100.
    return hit->position + rotateTo({width() / 2 + 3, 0}, angleBetweenPoints(finger_, position()));
}

/// Ends the growth if the bubble would be stung or squeezed at `place`.
bool Bubble::keeps_growing(const Obstacles& around, Point place) {
    const Placement placement = around.collision({place, width() / 2});
    // A sting wins over a squeeze. Either one ends the hold and removes the held body, so callers
    // must not steer after a false result.
    if (placement.bee) {
        pop();
        hooks_.on_finished(0);
    } else if (placement.squeezed) {
        drop();
    }
    return state_ == State::held;
}

void Bubble::steer(const Obstacles& around, Point goal) {
    auto spot = around.free_spot({goal, width() / 2});
    // With no room at the goal, the present target is tried again at the new width. If that fails
    // too, the target stays as it is.
    if (!spot) spot = around.free_spot({body_.target().value(), width() / 2});
    if (spot) body_.set_target(*spot);
}

void Bubble::let_go() {
    release_focus();
    on_touch = nullptr;
    growing_.cancel();
    blowing_.stop();
    body_.remove();
}

void Bubble::drop() {
    // Has to be read before let_go() removes the body.
    const Point velocity = body_.velocity();
    let_go();
    state_ = State::dropped;
    // Both sides end up equal: a width of 100 becomes 99, so the radius is 49.5, the body's 49.8
    // and the area about 7698.
    skin.height = skin.width -= 1;
    const double radius = width() / 2;
    body_ = platform().physics.add_body(*this, {.radius = radius + 0.3,
                                                .density = 100,
                                                .bounce = 0.2,
                                                .friction = 50,
                                                .bullet = true,
                                                .linear_damping = 2,
                                                .angular_damping = 1.5});
    // The slight drift keeps it from balancing on top of another.
    body_.set_velocity(velocity / 10 + Point{0.1, 0});
    transition = animate(*this).to({.alpha = 1}, 250ms);
    ui_effects::bounce(skin, wobble, {&Node::transition});
    // Comes last because it can end the level, and the bubble must count as dropped by then.
    hooks_.on_finished(std::numbers::pi * radius * radius);
}

void Bubble::float_away() {
    state_ = State::floating;
    body_.remove();
    to_back();
    // The distance is the same for every y, but the times are not: at x 100, y 400 and width 80 it
    // waits 100ms and rises for 1560ms.
    const double end = screen().top() - (screen().height() - y) - screen().width() / 2;
    transition = animate(*this)
                     .wait(Millis{y / 4})
                     .to({.y = end}, Millis{3 * y + 2 * x + 2 * width()}, easing::out_sine);
}

void Bubble::pop(Millis delay, bool silent) {
    // The state changes before the delay starts, so a bubble that is waiting to burst already
    // counts as popped.
    const State before = std::exchange(state_, State::popped);
    if (before == State::popped) return;
    if (before == State::held) let_go();
    skin.transition.cancel();
    timers["pop"] = after(delay, [this, silent] { burst(silent); });
}

void Bubble::burst(bool silent) {
    if (!silent) core.sounds.play_sound(fmt::format("balloon_pop_{:02}", random().between(1, 9)));
    const double size = width();
    skin.transition =
        animate(skin).to({.alpha = 0, .width = 1.5 * size, .height = 1.5 * size}, 150ms);
    fruit.transition = animate(fruit).to({.alpha = 0}, 150ms);

    Image& splash = add_image("pop", *this, {.image = minigame_picture(2, "pop"), .alpha = 0});
    // At 200ms this outlasts the 150ms fades, so they are over before the whole bubble is removed.
    animate(splash).to({.alpha = 1, .width = size, .height = size}, 200ms).on(*this).remove();
}

}  // namespace zarvelo
