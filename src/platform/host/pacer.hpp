#pragma once

#include "platform/loop/clock.hpp"

namespace zarvelo {

/// Keeps the logic at 60 steps a second of real time, however often frames can be shown.
class Pacer {
public:
    /// How many steps are due at `now`, which is measured from any fixed moment.
    int steps_due(Millis now) {
        // A slow display gets several steps a frame, but time lost in a stall stays lost.
        if (now - next_ > stall) next_ = now;
        int steps = 0;
        for (; reached(now, next_); next_ += frame_period) ++steps;
        return steps;
    }

    /// When the next step is due.
    Millis next() const { return next_; }

private:
    static constexpr Millis stall = 4 * frame_period;

    Millis next_{};
};

}  // namespace zarvelo
