#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

namespace zarvelo {

using namespace std::chrono_literals;

using Millis = std::chrono::duration<double, std::milli>;
using Seconds = std::chrono::duration<double>;
/// A moment on the wall clock, in whole seconds since the epoch.
using Date = std::chrono::sys_seconds;

/// One step of the loop.
inline constexpr Millis frame_period{1000.0 / 60};

/// Whether `elapsed` has reached `time`, forgiving the rounding in a sum of frame periods.
constexpr bool reached(Millis elapsed, Millis time) {
    return elapsed >= time - Millis{1e-6};
}

class Clock {
public:
    /// With a `launch` date the wall clock is virtual too: it moves only as the game does.
    explicit Clock(std::optional<Date> launch) : launch_(launch) {}

    /// Game time since launch. It stands still during a stall and while suspended.
    Millis now() const { return Millis{static_cast<double>(frames_) * 1000 / 60}; }

    /// Time since launch that counts stalls too, for meters only. On a virtual clock, game time.
    Millis real_time() const {
        return launch_ ? now() : Millis{std::chrono::steady_clock::now() - started_};
    }

    Date date() const {
        using std::chrono::floor, std::chrono::seconds;
        return launch_ ? *launch_ + floor<seconds>(now())
                       : floor<seconds>(std::chrono::system_clock::now());
    }

    void step() { ++frames_; }
    /// Moves a virtual wall clock on, as a time away from the game does.
    void skip(std::chrono::seconds time) {
        if (launch_) *launch_ += time;
    }

private:
    std::optional<Date> launch_;
    std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
    std::int64_t frames_ = 0;
};

}  // namespace zarvelo
