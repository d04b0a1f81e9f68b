/*
 * Moves a dish in from beyond the right edge, lets thrown teeth land on it and takes them away
 * together. Each slide_in() announces one tooth and each landing ticks one off, so every
 * catch_tooth() needs its own slide_in() before it. The dish leaves when none is awaited.
 */
#include "scenes/dentist_2/plate.hpp"

#include "core/core.hpp"

namespace zarvelo {
namespace {

/// Of the plate's right end, from the right edge of the screen.
constexpr double slid_in = 25, slid_out = 150;

}  // namespace

Plate::Plate(Group& parent, Core& core)
    : Object(parent, core),
      dish_(add_image(
          "dish", *this,
          {.image = "images/doctor_office/plate.png", .width = 131, .height = 75, .anchor_x = 1})),
      teeth_(placed(add_group("teeth"), {.x = -dish_.width / 2})) {
    set({.x = screen().right() + slid_out, .y = Screen::centre.y + 125, .alpha = 0});
}

void Plate::slide_in() {
    ++awaited_;
    transition = animate(*this).to({.x = screen().right() + slid_in, .alpha = 1}, 250ms);
}

void Plate::catch_tooth(Node& tooth, double top) {
    // Height and sideways motion run as two tweens at once, which makes the arc. The fall ends
    // after 680 ms, just before the landing at 700.
    tooth.effect = animate(tooth)
                       .to({.y = top}, 240ms, easing::out_cubic)
                       .to({.y = y}, 440ms, easing::in_sine);
    tooth.transition =
        animate(tooth)
            .to({.x = screen().right() + slid_in + teeth_.x}, 700ms, easing::out_sine)
            .call([this, &tooth] { land(tooth); });
}

void Plate::land(Node& tooth) {
    core.sounds.play_sound("tools_on_shelf");
    teeth_.insert(tooth);
    // From here on its place counts from the middle of the dish.
    tooth.set_position({});
    if (--awaited_ > 0) return;
    transition = animate(*this)
                     .wait(100ms)
                     .to({.x = screen().right() + slid_out, .alpha = 0}, 250ms)
                     .call([this] { teeth_.clear(); });
}

}  // namespace zarvelo
