/*
 * Plays the rinse as one chain of timed steps once the bottle is brought to the mouth. use() moves
 * the bottle into place, tilt() and pour() start the flow, and rinse() sends the bottle back and
 * lets the patient spit. Touches stay blocked from the start of use() until the timer set in
 * rinse() runs out.
 */
#include "scenes/oralhygiene_2/mouthwash.hpp"

#include "core/core.hpp"

namespace zarvelo {
namespace {

constexpr ToolDefinition mouthwash{.key = "mouthwash",
                                   .shelf_spot = {120, 69},
                                   .on_shelf = {.rotation = 0},
                                   .lift = {7, 7},
                                   .fill_time = 1500ms,
                                   .completes = false};

// The pouring picture and the jet are turned by +70 inside the body, and the body tilts by -70, so
// both appear upright on screen.
constexpr double tilt_angle = 70;

/// The jet grows out of the bottle's neck, and ends by shrinking into the mouth.
constexpr Props from_neck{.x = -8, .y = -40, .scale_y = 0.01, .anchor_y = 0};
// Moving the anchor from the jet's top to its bottom must not make it jump, so the position moves
// along its length: 92 long and turned by 70, it ends about 86 left of and 31 below (-8, -40),
// close to (-95, -9). A change of the jet's height or the angle needs new numbers here.
constexpr Props into_mouth{.x = -95, .y = -9, .anchor_y = 1};

void fade(Image& image, double alpha) {
    image.transition = animate(image).to({.alpha = alpha}, 250ms);
}

}  // namespace

Mouthwash::Mouthwash(Group& parent, Surgery& room)
    : Tool(parent, room, mouthwash, 1),
      used_(add_image("used", body, {"images/oralhygiene/mouthwash_02.png", 44, 75})),
      pouring_(add_image("pouring", body,
                         {"images/oralhygiene/mouthwash2.png", 77, 57, -1, 2, tilt_angle})),
      full_(add_image("full", body, {"images/oralhygiene/mouthwash.png", 44, 75})),
      jet_(add_image("jet", body, {"images/oralhygiene/jet.png", 17, 92, 0, 0, tilt_angle})) {
    used_.alpha = pouring_.alpha = 0;
    jet_.visible = false;
}

void Mouthwash::on_move() {
    // The bar needs a single step, which tilt() gives it, so the bottle pours only once.
    if (!bar.is_finished() && at_mouth()) use();
}

void Mouthwash::use() {
    snap();
    room.block_touches(true);
    // Counted from here, the tilt starts at 300 ms, the jet at 550 ms, and rinse() runs at 2550
    // ms. After on(jet_) the steps act on the jet and no longer on the bottle.
    transition = animate(*this)
                     .to({.x = patient.x + 75, .y = patient.y - 23}, 300ms, easing::in_sine)
                     .call([this] { tilt(); })
                     .wait(250ms)
                     .call([this] { pour(); })
                     .on(jet_)
                     .to({.scale_y = 1}, 250ms)
                     .set(into_mouth)
                     .wait(1500ms)
                     .to({.scale_y = 0.01}, 250ms)
                     .hide()
                     .call([this] { rinse(); });
}

// The jet ends behind the lower teeth.
void Mouthwash::tilt() {
    patient.opened.insert_in_place(*this);
    patient.bottom_tooth.to_front();
    bar.increase();
    fade(pouring_, 1);
    fade(full_, 0);
    body.transition = animate(body).to({.rotation = -tilt_angle}, 250ms);
}

void Mouthwash::pour() {
    placed(jet_, from_neck).visible = true;
    patient.fill_mouthwash();
}

void Mouthwash::rinse() {
    patient.drain_mouthwash();
    core.sounds.play_sound("oral_bubbles");
    fade(used_, 1);
    fade(pouring_, 0);
    release_tool();
    patient.close_mouth();
    patient.spit();
    // Completion is checked only after these 2.5 seconds, so the spitting is not cut short by the
    // end of the room.
    room.timers["spit_no_touch"] = after(2500ms, [this] {
        room.log("spit_no_touch delay");
        room.block_touches(false);
        room.check_game_completed();
    });
}

}  // namespace zarvelo
