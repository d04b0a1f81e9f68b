/*
 * Animates a jar that collects ingredients and water, then shakes them into a paste. Ingredients
 * pile up in `heap_`, while water and paste slide up and down behind the mask of `liquid_` to show
 * their levels. The cap and the drops hand their tweens back, so that the caller can chain what
 * follows. A press on the button is only reported through `on_button_pressed`; the caller then
 * decides whether to call `mix`, and ends the run with `switch_off`.
 */
#include "scenes/oralhygiene_1/blender.hpp"

#include <cmath>

#include "core/core.hpp"
#include "core/ui_effects.hpp"
#include "game/lib_ui/tool_table.hpp"
#include "scenes/oralhygiene_1/pictures.hpp"

namespace zarvelo {
namespace {

constexpr Size jar_size{145, 158}, button_size{42, 41};

}  // namespace

// The bounds are strict and reach further up than down: 40 aside and 80 above the mouth counts, 40
// aside and 35 below it does not.
bool Blender::over_jar(Point point) {
    const Point from_mouth = point - mouth;
    return std::abs(from_mouth.x) < 45 && from_mouth.y > -90 && from_mouth.y < 30;
}

Blender::Blender(Group& parent, Core& core, int paste_colour)
    : Object(parent, core),
      heap_(add_layer("heap")),
      liquid_(placed(add_layer("liquid"), {.x = 26, .y = -28})),
      water_(add_image("water", liquid_, toothpaste_picture("blender_fill_water", {87, 97}))),
      paste_(add_image("paste", liquid_,
                       toothpaste_picture(fmt::format("blender_fill{}", paste_colour), {88, 97}))),
      drops_(add_layer("drops")),
      cap_(add_image("blender_cap", *this, toothpaste_picture("blender_cap", {91, 37}, {67, -73}))),
      button_(placed(add_layer("blender_button"), {.x = 27, .y = 47})),
      button_off_(add_image("off", button_, toothpaste_picture("blender_button_off", button_size))),
      button_on_(add_image("on", button_, toothpaste_picture("blender_button_on", button_size))) {
    set_position(place);
    add_image("blender_back", *this, toothpaste_picture("blender_back", jar_size)).to_back();
    add_image("blender_front", *this, toothpaste_picture("blender_front", jar_size));
    // The front picture was added after these two, so they have to be raised above it again.
    cap_.to_front();
    button_.to_front();

    liquid_.set_mask("images/toothpaste/blender_mask.png");
    water_.set({.y = 95, .alpha = 0.5});
    water_.color = {0, 0.8, 1};
    paste_.set({.y = 35, .alpha = 0});

    // The hinge.
    cap_.set_reference_point({67.0 / 70, 5.0 / 6});
    cap_.on_finger_down([this] {
        if (is_open_) {
            close_cap();
        } else {
            open_cap();
        }
    });

    show_button(false);
    button_.on_touch = [this](const Touch& touch) {
        button_touched(touch);
        return true;
    };
}

void Blender::open_cap() {
    if (std::exchange(is_open_, true)) return;
    core.sounds.play_sound("mixer_open");
    cap_.transition = animate(cap_).to({.rotation = 110}, 300ms, easing::in_sine);
}

Tween Blender::close_cap() {
    // Changes as the turn begins, not when the cap is down, so `is_open` is already false during
    // the 300ms of closing.
    is_open_ = false;
    Tween turn = animate(cap_).to({.rotation = 0}, 300ms, easing::out_sine).call([this] {
        core.sounds.play_sound("mixer_close");
    });
    cap_.transition = turn;
    return turn;
}

// Beside its turn, which must not be cut short.
void Blender::beckon_cap() {
    // A beckoning that is still playing is left to finish, so repeated calls do not restart it.
    if (!cap_.effect.running()) ui_effects::beckon(cap_);
}

void Blender::beckon_button() {
    bounce(core, button_);
}

void Blender::button_touched(const Touch& touch) {
    if (touch.began()) {
        button_.take_focus();
        show_button(true);
        core.sounds.buttonSound();
        on_button_pressed();
    } else if (touch.lifted() && !running_) {
        // Once `mix` has run, lifting the finger leaves the button pressed until `switch_off`.
        show_button(false);
    }
}

void Blender::show_button(bool pressed) {
    button_on_.visible = pressed;
    button_off_.visible = !pressed;
}

Props Blender::take_in(Node& ingredient) {
    // Counted before the ingredient joins the heap, so the first gets 0 and the second 10. For a
    // height of 40 their places are 13 - 20 - 0 = -7 and 13 - 20 - 10 = -17.
    const double below = 10.0 * static_cast<double>(heap_.children().size());
    heap_.insert_in_place(ingredient);
    ingredient.to_back();
    return {.x = 20, .y = 13 - ingredient.local_bounds().height() / 2 - below, .scale = 0.8};
}

Tween Blender::add_drop(int number, Point spout) {
    const Point from = to_local(spout);
    Image& drop = add_image(fmt::format("drop_{}", number), drops_,
                            {"images/particles/drop.png", 10, 16, from.x, from.y});
    drop.set_scale(0.01);
    // One sequence moves from the drop to the water, which rises only after the splash. Drop 1
    // falls to -15 in 225ms and brings the water to 60; drop 6 falls to -65 in 100ms and brings it
    // to 10. The number must stay below 10, or no time is left for the fall.
    return animate(*this)
        .on(drop)
        .to({.scale = 1}, 300ms, easing::in_sine)
        .to({.y = -(10 * number + 5)}, (10 - number) * 25ms, easing::in_sine)
        .call([this, &drop] {
            core.sounds.play_sound("mixer_liquid");
            // A tween of its own, so the water does not wait for the drop to fade.
            animate(drop).to({.scale = 0.01, .alpha = 0}, 250ms, easing::out_sine).remove();
        })
        .on(water_)
        .to({.y = (7 - number) * 10}, 300ms, easing::in_sine);
}

void Blender::mix(Node& tube) {
    running_ = true;
    core.sounds.play_sound("tube_fill");
    shake(tube);
    // The paste comes up, rests and runs out in 2000 + 500 + 1500 = 4000ms. The shaking ends
    // earlier, after 40 / 30 s, or about 1333ms.
    paste_.transition = animate(paste_)
                            .to({.y = 0, .alpha = 1}, 2000ms, easing::in_sine)
                            .wait(500ms)
                            .to({.y = 100}, 1500ms, easing::out_sine);
}

void Blender::shake(Node& tube) {
    constexpr int ticks = 40;
    rotation = tube.rotation = 0.3;
    auto tremble = [this, &tube, left = ticks]() mutable {
        rotation = tube.rotation = -rotation;
        // The steps alternate between {-0.3, -0.6} and {0.3, 0.6}, so an even number of ticks
        // brings the jar back to its place. An odd number would leave it shifted.
        set_position(position() + Point{rotation, 2 * rotation});
        if (--left > 0) return;
        rotation = tube.rotation = 0;
        water_.visible = heap_.visible = false;
    };
    // The timer keeps a reference to `tube`, which must live until the last tick.
    timers["blender_shake"] = every(Millis{1000.0 / 30}, tremble, ticks);
}

void Blender::switch_off() {
    running_ = false;
    button_.release_focus();
    button_.on_touch = nullptr;
    show_button(false);
}

}  // namespace zarvelo
