#pragma once

#include <vector>

#include "platform/device/notifications.hpp"
#include "platform/lifetime.hpp"
#include "platform/loop/clock.hpp"

namespace zarvelo {

struct Core;
struct SystemEvent;

/// Plans the reminders that invite the player back: the texts in a random order, at fixed delays.
class Reminders : public Owner {
public:
    /// Chooses the edition's service, and does nothing more until `init`.
    explicit Reminders(Core& core);

    /// Makes the first plan, and from then on plans again after every long absence.
    void init();
    bool initialized() const { return initialized_; }

    enum class Force { no, yes };
    /// Replaces the plan. False when reminders are off, or an unforced plan comes too soon.
    bool register_notifications(Force force = Force::no);
    void cancel_notifications();

    const std::vector<std::chrono::seconds> time_def;

private:
    void schedule(std::size_t number, std::chrono::seconds delay);
    void on_system_event(const SystemEvent& event);
    void clear_badge();

    Core& core_;
    /// At most one of the two is used.
    LocalNotifications* system_service_ = nullptr;
    ReminderPlugin* plugin_ = nullptr;
    bool initialized_ = false;
    std::optional<Date> last_plan_, last_suspension_;
};

}  // namespace zarvelo
