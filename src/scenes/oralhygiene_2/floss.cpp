#include "scenes/oralhygiene_2/floss.hpp"

#include <cmath>

#include "core/core.hpp"
#include "scenes/oralhygiene_2/floss_side.hpp"

namespace zarvelo {
namespace {

constexpr ToolDefinition floss{
    .key = "floss", .shelf_spot = {-90, 75}, .lift = {7, 7}, .fill_time = 1500ms};

constexpr double shelf_scale = 0.8, shelf_angle = 35;
constexpr Props on_shelf{.rotation = shelf_angle, .scale = shelf_scale};

/// The point of the picture that decides which side it takes.
constexpr Point on_string{22, -30};

Props at(Point place) {
    return {.x = place.x, .y = place.y};
}

}  // namespace

Floss::Floss(Group& parent, Surgery& room)
    : Tool(parent, room, floss, std::max(room.patient.scraps, 1)),
      picture_(add_image("dental_floss", body, {"images/oralhygiene/dental_floss.png", 52, 100})) {
    picture_.set(on_shelf);
    picture_.set_reference_point({0.8, 0.2});
    patient.floss = picture_;
}

// Mirrored both ways and turned by half, it looks as it did on the table.
void Floss::take_up() {
    room.log("Floss Began");
    side_ = FlossSide::lower_left;
    picture_.set({.rotation = shelf_angle + 180, .scale = -1});
    picture_.transition =
        animate(picture_).to({.rotation = pose_of(side_).rotation + 360}, 250ms, easing::in_sine);
}

void Floss::on_lift(int step) {
    room.log("Floss Timer {}", step);
}

void Floss::on_move() {
    room.log("Floss Moved");
    room.log("{}", gap_ ? "Floss Snapped" : "NOT IN PATIENT");
    if (gap_) return stays_in(*gap_) ? work(*gap_) : leave_gap();

    if (!turning()) choose_side();
    const std::optional<Gap> crossed = patient.floss_in_tooth();
    if (crossed && !turning() && may_enter(side_, *crossed)) enter(*crossed);
}

void Floss::choose_side() {
    const FlossSide side = side_at(patient.to_local(picture_.to_content(on_string)), side_);
    room.log("Floss Rotate");
    room.log("FLOSS SIDE: {}", static_cast<int>(side));
    if (side != side_) turn_to(side);
}

// It narrows along the axis that is to be mirrored, flips, and widens again.
void Floss::turn_to(FlossSide side) {
    const FlossPose from = pose_of(side_), to = pose_of(side);
    const bool across = from.scale_x != to.scale_x;
    const auto narrow = [across](const FlossPose& pose) {
        return across ? Props{.scale_x = pose.scale_x / 2} : Props{.scale_y = pose.scale_y / 2};
    };
    if (across) picture_.scale_y = to.scale_y;
    picture_.transition = animate(picture_)
                              .to(narrow(from), 100ms)
                              .set(merged(narrow(to), {.rotation = to.rotation}))
                              .call([this, side] { side_ = side; })
                              .to({.scale_x = to.scale_x, .scale_y = to.scale_y}, 100ms);
}

// As a part of the jaw, it lies over the teeth on one side of the gap and under the others.
void Floss::enter(Gap gap) {
    room.log("INSERT FLOSS TO SCRAP {}", gap);
    gap_ = gap;
    patient.jaw(jaw_of_gap(gap)).insert_in_place(*this);
    patient.arrange_teeth(side_);
    patient.put_teeth_over(gap);
}

bool Floss::stays_in(Gap gap) {
    if (patient.floss_in_tooth(gap)) return true;
    if (!patient.move_floss_to_closest_point(gap)) return false;
    // The gum has held the picture back, and the rest of the tool follows.
    set_position(position() + picture_.position());
    picture_.set_position({});
    return true;
}

void Floss::work(Gap gap) {
    if (!patient.remove_scrap(gap)) return;
    room.log("REMOVE SCRAP {}", gap);
    bar.increase();
    core.sounds.play_sound("flos_clean");
}

void Floss::leave_gap() {
    room.log("REMOVE FLOSS FROM PATIENT");
    gap_.reset();
    room.front.insert_in_place(*this);
}

void Floss::on_release() {
    if (gap_) leave_gap();
}

Tween Floss::way_home() {
    const FlossPose pose = pose_of(side_);
    Tween way = animate(*this);
    if (pose.scale_x == pose.scale_y) {
        picture_.transition = swing_back().set(on_shelf);
    } else {
        picture_.transition = turn_over().set(on_shelf);
        way.to(at(start + (position() - start) * 0.6), 200ms);
    }
    return way.to(at(start), 300ms, easing::out_sine);
}

// From a pose that is the table's but for its angle.
Tween Floss::swing_back() {
    const double sign = pose_of(side_).scale_x;
    const double angle = std::fmod(picture_.rotation + 360, 360);
    picture_.set({.rotation = sign > 0 ? angle - 360 : angle, .scale = sign});
    const double goal = sign > 0 ? shelf_angle : shelf_angle + 180;
    return animate(picture_).to({.rotation = goal, .scale = sign * shelf_scale}, 300ms,
                                easing::out_sine);
}

// From a pose that is its mirror image.
Tween Floss::turn_over() {
    const auto narrow = [across = pose_of(side_).scale_x > 0](double scale) {
        return across ? Props{.scale_x = scale, .scale_y = -1}
                      : Props{.scale_x = -1, .scale_y = scale};
    };
    picture_.set(narrow(1));
    return animate(picture_)
        .to(narrow(0.5), 100ms)
        .set(merged(narrow(-0.4), {.rotation = pose_of(FlossSide::lower_left).rotation}))
        .to({.scale = -shelf_scale}, 100ms)
        .to({.rotation = shelf_angle - 180}, 300ms, easing::out_sine);
}

}  // namespace zarvelo
