/*
 * Adds one frame period to each unpaused timer a step, and runs its action under guard when its
 * period is reached. Timers that are over are freed after the walk.
 */
#include "platform/loop/timers.hpp"

#include "platform/loop/events.hpp"

namespace zarvelo {

Ticket Timers::after(const Owner& owner, Millis delay, Callback action) {
    return every(owner, delay, std::move(action), 1);
}

Ticket Timers::every(const Owner& owner, Millis period, Callback action, std::optional<int> times) {
    if (times && *times <= 0) return {};
    const auto timer = timers_.add(owner);
    timer->action = std::move(action);
    timer->started = clock_.now();
    timer->period = period;
    timer->times_left = times;
    return timer;
}

void Timers::step() {
    timers_.for_each([this](Timer& timer) {
        if (timer.started == clock_.now()) return;
        // With a period of 25 ms, frame 2 stands at 33.3 and fires; the 8.3 left over let frame 3
        // fire too.
        timer.elapsed += frame_period;
        if (!reached(timer.elapsed, timer.period)) return;
        // The remainder counts towards the next period, so that a repeating timer does not drift.
        timer.elapsed -= timer.period;
        if (timer.times_left && --*timer.times_left == 0) timer.end();
        events_.guard("timer", timer.action);
    });
    timers_.sweep();
}

}  // namespace zarvelo
