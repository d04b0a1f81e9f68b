#include "minigames/minigame_2/bee.hpp"

#include <cmath>

#include "core/core.hpp"
#include "core/mathlib.hpp"
#include "minigames/frame/minigame.hpp"
#include "minigames/minigame_2/heading.hpp"
#include "minigames/minigame_2/walls.hpp"

namespace zarvelo {
namespace {

constexpr double size = 55, sprite_scale = 0.8;
/// The picture faces left, with its nose up by this many degrees.
constexpr double nose_up = 30;

/// Its briskest cruise, and the kick of one bump on top.
constexpr double top_speed = 350;
/// Well below its slowest cruise.
constexpr double least_speed = 50;
/// A bee that gets no farther than this in this time is stuck.
constexpr double least_progress = 8;
constexpr Millis progress_period{400};

ImageDefinition bee_sprite() {
    const auto frames = SpriteSheet::grid(Bounds::from_corner({2, 2}, {size, size}), {0, 59}, 1, 4);
    return {.image = minigame_picture(2, "bee_fly"),
            .scale = sprite_scale,
            .sprite_data = SpriteSheet{{57, 234}, frames, {{"fly", 1, 4, 300ms}}}};
}

Point towards(double heading) {
    return rotateTo({1, 0}, heading);
}

}  // namespace

Bee::Bee(Group& parent, Core& core, const BubbleWalls& walls, int id)
    : Object(parent, core), walls_(walls), sprite_(add_image("bee", *this, bee_sprite())) {
    set_position({Screen::centre.x, screen().bottom() + size * sprite_scale / 2});
    buzz_.start(fmt::format("bee_{:02}", id == 1 ? 1 : random().between(1, 6)));
    fly_in();
}

void Bee::fly_in() {
    body_ = platform().physics.add_body(*this, {.radius = radius,
                                                .bounce = 1,
                                                .bullet = true,
                                                .gravity_scale = 0,
                                                .fixed_rotation = true});
    body_.on_collision([this](Collision::Phase phase, Node& other) { collision(phase, other); });
    set_flying(true);
    const int side = 60 * random().between(0, 1);
    new_direction(random().between(225 + side, 255 + side));

    watch_ = listen<Frame>([this](const Frame&) { watch(); });
    timer = every(progress_period, [this] { check_progress(); });
}

void Bee::fly_out() {
    body_.remove();
    watch_.cancel();
    timer.cancel();
    face(225);
    transition = animate(*this).to({.x = screen().left(), .y = screen().top()}, 1000ms).remove();
}

void Bee::set_flying(bool flying) {
    flying_ = flying;
    body_.set_sensor(flying);
}

void Bee::face(double heading) {
    const bool leftwards = heading >= 90 && heading <= 270;
    sprite_.scale_x = leftwards ? sprite_scale : -sprite_scale;
    sprite_.rotation = leftwards ? heading - 180 - nose_up : heading - 360 + nose_up;
}

void Bee::new_direction(double heading) {
    face(heading);
    body_.set_velocity(towards(heading) * random().between(76, 125));
}

double Bee::heading() const {
    return angleOfPoint(velocity());
}

void Bee::nudge_if_slower_than(double speed) {
    if (std::abs(velocity().x) + std::abs(velocity().y) >= speed) return;
    body_.apply_impulse(forcesByAngle(1, 360 - sprite_.rotation));
    face(heading());
}

double Bee::find_heading(double wall_side) {
    const auto probe = [this](double heading) -> std::optional<double> {
        const Point end = position() + towards(heading) * (screen().width() + screen().height());
        const auto hit = platform().physics.ray_cast(position(), end);
        return hit ? std::optional{lengthOf(position(), hit->position)} : std::nullopt;
    };
    const auto sector = search_heading({angle_, wall_side, screen().width(), probe}, random());
    if (!sector) return 0;
    angle_ = sector;
    return heading_of_sector(*sector);
}

void Bee::collision(Collision::Phase phase, Node& other) {
    const Point outwards = walls_.outwards(other);
    if (phase == Collision::Phase::began) {
        touching_.emplace_back(other);
        if (!flying_) body_.apply_impulse(outwards == Point{} ? towards(heading()) : outwards / 2);
    } else {
        std::erase_if(touching_, [&](const Weak<Node>& node) { return node.get() == &other; });
        if (flying_) return;
        new_direction(dynamic_cast<Bee*>(&other) ? heading() : find_heading(outwards.x));
    }
}

/// Where its centre is while it is at least `margin` from every wall.
Bounds Bee::clear_of_walls(double margin) const {
    const Bounds& field = walls_.field;
    return {field.left + margin, field.top + margin, field.right - margin, field.bottom - margin};
}

// A bubble weighs thousands of bees. It can bat one away like a ball, or press it into a wall.
void Bee::watch() {
    std::erase_if(touching_, [](const Weak<Node>& node) { return !node; });
    roamed_.include(position());
    body_.set_velocity(extrudeToLen({}, velocity(), 0, top_speed));
    if (flying_) return pass_through();

    const Bounds limit = clear_of_walls(radius / 2);
    if (limit.contains(position())) return;
    set_position({clamp(x, limit.left, limit.right), clamp(y, limit.top, limit.bottom)});
    slip_free();
}

void Bee::check_progress() {
    const Bounds roamed = std::exchange(roamed_, {});
    if (flying_) return;
    if (std::max(roamed.width(), roamed.height()) < least_progress) {
        slip_free();
    } else if (lengthOf({}, velocity()) < least_speed) {
        // It is sliding along something, in a contact that does not end.
        new_direction(find_heading());
    }
}

void Bee::slip_free() {
    set_flying(true);
    new_direction(find_heading());
}

/// No wall stops it now, so it turns at the edges by itself, until it has room to be solid.
void Bee::pass_through() {
    const Bounds reach = clear_of_walls(radius);
    if (reach.contains(position()) && touching_.empty()) return set_flying(false);

    const auto inwards = [](double speed, double place, double low, double high) {
        const double brisk = std::max(std::abs(speed), least_speed);
        return place < low ? brisk : place > high ? -brisk : speed;
    };
    body_.set_velocity({inwards(velocity().x, x, reach.left, reach.right),
                        inwards(velocity().y, y, reach.top, reach.bottom)});
    face(heading());
}

}  // namespace zarvelo
