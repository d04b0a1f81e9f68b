/*
 * Declares two abstract interfaces for messages that appear after a delay, each with the name that
 * Plugins can look it up by. Both add entries or cancel all of them, so changing one entry means
 * cancelling everything and scheduling the rest again.
 */
#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace zarvelo {

/// The maker's plugin for reminders.
class ReminderPlugin {
public:
    static constexpr std::string_view name = "plugin.morvik.notifications_v2";

    struct Reminder {
        std::string text;
        // Relative to the moment of scheduling: ReminderFile adds it to the clock's date, so 60 s
        // given at second 1000 falls due at 1060.
        std::chrono::seconds delay;
    };

    virtual ~ReminderPlugin() = default;
    virtual void SetDebugMode(bool debug) = 0;
    virtual void SetExactMode(bool exact) = 0;
    virtual void cancel_all() = 0;
    virtual void schedule_notification(const Reminder& reminder) = 0;
};

/// The operating system's own service for them.
class LocalNotifications {
public:
    static constexpr std::string_view name = "local_notifications";

    struct Notification {
        struct Custom {
            std::string msg;
        };
        std::string alert;
        int badge = 0;
        Custom custom;
        int category = 0;
    };

    virtual ~LocalNotifications() = default;
    virtual void schedule(std::chrono::seconds delay, const Notification& notification) = 0;
    virtual void cancel_all() = 0;
};

}  // namespace zarvelo
