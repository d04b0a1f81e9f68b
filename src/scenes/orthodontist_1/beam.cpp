/*
 * Shows a line that sweeps up and down across a fixed mark, and judges whether it was stopped near
 * the middle. The mark fades in first, then the line, and then the sweep loops until
 * is_line_centered() is called. A hit settles the line on the mark; a miss fades it out and starts
 * the sweep afresh.
 */
#include "scenes/orthodontist_1/beam.hpp"

#include <cmath>

#include "core/core.hpp"

namespace zarvelo {
namespace {

constexpr double swing = 30, tolerance = 8;

// One round takes 1640 ms. It ends at -swing, where the line also starts, so the loop closes
// without a jump.
constexpr Step legs[] = {{.to = {.y = -5}, .time = 350ms}, {.to = {.y = 0}, .time = 60ms},
                         {.to = {.y = 5}, .time = 60ms},   {.to = {.y = swing}, .time = 350ms},
                         {.to = {.y = 5}, .time = 350ms},  {.to = {.y = 0}, .time = 60ms},
                         {.to = {.y = -5}, .time = 60ms},  {.to = {.y = -swing}, .time = 350ms}};

}  // namespace

Beam::Beam(Group& parent, Core& core, double row_y)
    : Object(parent, core),
      mark(add_item("mark", placed(add<Rect>(Size{250, 1}), {.alpha = 0}))),
      line(add_image("line", *this,
                     {.image = "images/orthodontist/xray_beam.png",
                      .width = 250,
                      .height = 18,
                      .y = -swing,
                      .alpha = 0})) {
    y = row_y;
    line.transition = animate(mark)
                          .to({.alpha = 1}, 300ms, easing::in_sine)
                          .call([&core] { core.sounds.play_sound("rtg_line_show"); })
                          .on(line)
                          .to({.alpha = 1}, 300ms, easing::in_sine)
                          .call([this] { sweep(); });
}

// Expects the line at -swing, where the constructor and a miss both put it.
void Beam::sweep() {
    sweeping_ = true;
    line.transition = animate(line).steps(legs).loop();
}

// Not a mere query: it ends the running sweep either way. The line must be fully visible, so a
// call during a fade is a miss, and must be less than 8 from the middle: 7.9 is a hit and 8 is
// not.
bool Beam::is_line_centered() {
    if (line.alpha == 1 && std::abs(line.y) < tolerance) {
        sweeping_ = false;
        // Replaces the loop, and takes up what is left of the distance so the line rests exactly
        // on the mark.
        line.transition = animate(line).to({.y = 0}, 100ms);
        return true;
    }
    line.transition = animate(line)
                          .to({.alpha = 0}, 300ms, easing::out_sine)
                          .set({.y = -swing})
                          .to({.alpha = 1}, 300ms, easing::in_sine)
                          .call([this] { sweep(); });
    return false;
}

}  // namespace zarvelo
