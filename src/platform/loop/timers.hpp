#pragma once

#include <optional>

#include "platform/lifetime.hpp"
#include "platform/loop/clock.hpp"

namespace zarvelo {

class Events;

/// A timer fires at most once a frame, and never in the frame that started it.
class Timers {
public:
    Timers(const Clock& clock, Events& events) : clock_(clock), events_(events) {}

    Ticket after(const Owner& owner, Millis delay, Callback action);
    /// Fires `times` times, or without end.
    Ticket every(const Owner& owner, Millis period, Callback action,
                 std::optional<int> times = std::nullopt);

    void step();
    std::size_t running() const { return timers_.running(); }

private:
    struct Timer : Task {
        using Task::Task;
        Callback action;
        Millis started{};
        Millis period{};
        Millis elapsed{};
        std::optional<int> times_left;
    };

    const Clock& clock_;
    Events& events_;
    TaskList<Timer> timers_;
};

}  // namespace zarvelo
