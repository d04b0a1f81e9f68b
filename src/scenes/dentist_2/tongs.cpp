/*
 * Pulls black teeth one at a time. Moving over a tooth draws the tongs to it, and they clamp a
 * copy while the patient's own is hidden. Further moves tug at it until it comes out, and once
 * clear of the mouth it is thrown to the plate. The optional hold carries this state: empty while
 * searching, with tugs left while pulling, and at zero while carrying.
 */
#include "scenes/dentist_2/tongs.hpp"

#include <fmt/core.h>

#include "core/core.hpp"
#include "core/mathlib.hpp"
#include "game/character/pictures.hpp"

namespace zarvelo {
namespace {

constexpr ToolDefinition tongs{.key = "tongs",
                               .shelf_spot = {.y = 59},
                               .on_shelf = {.rotation = -45, .scale = 0.8},
                               .in_hand = {.scale = 1},
                               .take_up = 250ms,
                               .lift = {7, 7},
                               .work_point = {0, -35 * std::numbers::sqrt2},
                               .fill_time = 1000ms};

/// How far the jaws turn outwards, in degrees.
constexpr double wide = 5, tight = -1;

/// A pulled tooth is let go once it has been carried this far from the mouth.
bool clear_of_mouth(Point tongs_position) {
    // The jaws are up and to the left of the tongs' own position, so that is the spot to measure
    // from.
    return !pointInCircle(tongs_position - Point{30, 30}, Screen::centre + Point{0, 30}, 100);
}

}  // namespace

Tongs::Tongs(Group& parent, Surgery& room)
    : Tool(parent, room, tongs, room.patient.record.disease.black_teeth),
      left_(add_image("tongs_left", body, {"images/dentist/tongs1.png", 42, 93, -4})),
      right_(add_image("tongs_right", body, {"images/dentist/tongs2.png", 42, 93, 4})),
      plate_(room.add_item("plate", parent.add<Plate>(core))) {}

// The jaws mirror each other: at 5 the left turns by 5 and the right by -5. A negative angle
// presses them together.
void Tongs::open_jaws(double degrees, Millis time, Easing easing) {
    left_.transition = animate(left_).to({.rotation = degrees}, time, easing);
    right_.transition = animate(right_).to({.rotation = -degrees}, time, easing);
}

void Tongs::on_pick_up() {
    open_jaws(wide, 250ms, easing::out_sine);
}

// While the tooth holds the tongs the finger slips, so that they do not jump when it gives way.
void Tongs::follow_finger() {
    if (stuck()) {
        // Taking the offset anew on every move keeps the tongs in place however far the finger
        // strays, and the drag later goes on from there.
        move_offset = position() - finger();
    } else {
        Tool::follow_finger();
    }
}

void Tongs::on_move() {
    // The tongs are still on their way to a tooth, and a second reach must not begin.
    if (transition.running()) return;
    if (!hold_) {
        const auto slot = patient.get_tooth(work_point());
        if (patient.get_tooth_data(slot)) reach_for(*slot);
    } else if (hold_->to_pull > 0) {
        tug();
    } else if (clear_of_mouth(position())) {
        drop_tooth();
    }
}

void Tongs::reach_for(Slot slot) {
    stop_lift();
    const Point place = patient.tooth_position(slot) + Point{32, 32};
    transition =
        animate(*this).to({.x = place.x, .y = place.y}, 300ms, easing::in_sine).call([this, slot] {
            clamp(slot);
        });
}

void Tongs::clamp(Slot slot) {
    core.sounds.play_sound("clamp");
    patient.hide_black_tooth(slot);
    patient.pulling_tooth_animate(true);
    // The copy is made only now, when the tongs have arrived, as its place in the body is worked
    // out from where they are.
    hold_.emplace(Hold{.slot = slot,
                       .tooth = copy_tooth(slot),
                       .place = position(),
                       .time = platform().clock.now(),
                       .to_pull = random().between(25, 50)});
    open_jaws(tight, 300ms, easing::in_sine);
}

/// Stands upright between the jaws, just where the patient's own tooth is.
Group& Tongs::copy_tooth(Slot slot) {
    Group& tooth = add_group(fmt::format("tooth_{}", slot), body);
    tooth.set_position(body.to_local(patient.tooth_position(slot)));
    // Cancels the turn of the body, which the tooth would otherwise share.
    tooth.rotation = -body.rotation;
    right_.to_front();

    ImageDefinition picture = tooth_picture(slot, ToothLayer::tooth);
    picture.x = picture.y = 0;
    add_image(fmt::format("white_tooth_{}", slot), tooth, picture);
    // The same picture again, multiplied by 0.2, darkens the white one beneath to a fifth and
    // keeps its shading.
    picture.blend = Blend::multiply;
    picture.tint = {0.2, 0.2, 0.2};
    add_image(fmt::format("black_tooth_{}", slot), tooth, picture);
    return tooth;
}

void Tongs::tug() {
    const auto jitter = [this] { return 1.0 * platform().scenery_random.between(-1, 1); };
    // Shakes around the place of the clamp and not the latest position, so the jitter cannot add
    // up to a drift.
    set_position(hold_->place + Point{jitter(), jitter()});
    if (reached(platform().clock.now() - hold_->time, 200ms)) {
        room.work_sound.sustain("tooth_pull", 820ms);
    }
    // With 30 tugs to go, the 29th leaves 1 and frees the tooth. The 30th leaves 0, and then the
    // tongs follow the finger again.
    if (--hold_->to_pull != 1) return;

    room.log("REMOVE TOOTH");
    core.sounds.play_sound("tooth_out");
    patient.remove_tooth(hold_->slot);
    patient.grow_tooth(hold_->slot);
    patient.pulling_tooth_animate(false);
    // Called once for each tooth that comes out, to match the one throw that drop_tooth() makes.
    plate_.slide_in();
}

void Tongs::drop_tooth() {
    bar.increase();
    // The reference outlives the hold, which has to be empty before the next tooth can be sought.
    Group& tooth = hold_->tooth;
    hold_.reset();
    room.front.insert(tooth);
    // The tooth now lies in the room's layer, so it is placed anew where the jaws are. The throw
    // peaks 65 px above this.
    tooth.set({.x = x - 30, .y = y - 35, .rotation = 0});
    plate_.catch_tooth(tooth, y - 100);
    open_jaws(wide, 250ms, easing::out_sine);
}

void Tongs::on_release() {
    // At 1 the patient has already lost the tooth, so it must go to the plate even if the finger
    // lifts inside the mouth. With more tugs left the black tooth is put back, and the next try
    // starts afresh.
    if (hold_ && hold_->to_pull <= 1) {
        drop_tooth();
    } else if (hold_) {
        patient.show_black_tooth(hold_->slot);
        hold_->tooth.remove();
        hold_.reset();
    }
    patient.pulling_tooth_animate(false);
    patient.eyes_shake(false);
    open_jaws(0, 250ms, easing::in_sine);
}

}  // namespace zarvelo
