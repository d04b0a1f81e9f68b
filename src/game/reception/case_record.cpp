/*
 * Slides a record up onto the desk, lifts it at a tap and lets it sink again, with the running
 * transition and timer holding off further taps.
 */
#include "game/reception/case_record.hpp"

#include "core/core.hpp"

namespace zarvelo {

CaseRecord::CaseRecord(Group& parent, Core& core, int id, double floor)
    : Image(parent, fmt::format("images/reception/record{}.png", id), Size{75, 75}),
      core_(core),
      id_(id),
      start_y_(floor - 60) {
    const Screen& screen = platform().screen;
    // Each record is centred in its quarter of the width: on a screen 360 wide, 45, 135, 225 and
    // 315 from the left.
    set_position({screen.left() + screen.width() * (id - 0.5) / count, start_y_ + 150});
    transition =
        animate(*this).wait(id * 200ms).to({.y = start_y_}, 300ms, easing::in_sine).call([this] {
            core_.sounds.buttonSound();
        });
    on_finger_down([this] {
        if (!transition.running() && !timer.running()) lift();
    });
}

void CaseRecord::lift() {
    core_.sounds.buttonSound();
    transition = animate(*this).to({.y = start_y_ - 10}, 300ms);
    on_lifted();
}

void CaseRecord::put_back() {
    // The 350 ms outlast the 300 ms rise, so a call made from on_lifted does not cut the lift
    // short.
    timer = after(350ms, [this] { transition = animate(*this).to({.y = start_y_}, 300ms); });
}

}  // namespace zarvelo
