#pragma once

#include <vector>

#include "platform/device/notifications.hpp"
#include "platform/lifetime.hpp"
#include "platform/loop/clock.hpp"

namespace zarvelo {

class Files;
class Timers;

/// The reminder plugin that the game ships with. It shows nothing, and keeps the latest plan in a
/// document: a JSON list of {"text", "due"}, with "due" in seconds since the epoch.
class ReminderFile : public ReminderPlugin, public Owner {
public:
    static constexpr std::string_view file_name = "reminders.json";

    ReminderFile(Files& files, const Clock& clock, Timers& timers)
        : files_(files), clock_(clock), timers_(timers) {}
    ~ReminderFile() override;

    // A file has neither a debug output nor an alarm that could be late.
    void SetDebugMode(bool) override {}
    void SetExactMode(bool) override {}
    void cancel_all() override;
    void schedule_notification(const Reminder& reminder) override;

private:
    struct Planned {
        std::string text;
        Date due;
    };

    void save_soon();
    void save();

    Files& files_;
    const Clock& clock_;
    Timers& timers_;
    std::vector<Planned> plan_;
    Handle saving_;
};

}  // namespace zarvelo
