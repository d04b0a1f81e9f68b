#include "core/lib_notification.hpp"

#include <numeric>

#include "core/core.hpp"
#include "core/debug_printer.hpp"

namespace zarvelo {
namespace {

using std::chrono::seconds;

constexpr std::array days_ahead{1, 2, 3, 7, 14, 21, 28, 35, 42, 49, 56, 63, 70};

/// A debug build hurries, so that a developer can watch the reminders arrive.
struct Pace {
    Seconds between_plans, long_absence;
};

Pace pace_of(const Settings& settings) {
    return settings.debug ? Pace{2.5s, 60s} : Pace{1h, 30min};
}

std::vector<seconds> delays_of(const Settings& settings) {
    std::vector<seconds> delays;
    delays.reserve(std::size(days_ahead));
    for (const int days : days_ahead) {
        delays.push_back(settings.debug ? 20s * (std::ssize(delays) + 1) : 24h * days);
    }
    return delays;
}

bool has_makers_plugin(const Settings& settings) {
    const Edition edition = settings.targetPlatform;
    const bool android_store =
        edition == Edition::play || edition == Edition::amazon || edition == Edition::huawei;
    return edition == Edition::vestrano || (android_store && settings.enterpriseBuild);
}

}  // namespace

Reminders::Reminders(Core& core) : time_def(delays_of(core.morvik_settings)), core_(core) {
    const Settings& settings = core.morvik_settings;
    if (settings.targetPlatform == Edition::itunes) {
        system_service_ = core.platform.plugins.find<LocalNotifications>();
    } else if (has_makers_plugin(settings) && !core.platform.device.simulator) {
        plugin_ = core.platform.plugins.find<ReminderPlugin>();
    }
    if (plugin_) {
        plugin_->SetDebugMode(settings.debug);
        plugin_->SetExactMode(false);
    }
}

void Reminders::init() {
    if (initialized_ || !core_.session.notifications) {
        const DebugPrinter print(core_, "LIB_NOTIFICATION");
        print("Local notifications disabled. Running in simulator!");
        return;
    }
    initialized_ = true;
    clear_badge();
    register_notifications();
    core_.platform.events.listen<SystemEvent>(
        *this, [this](const SystemEvent& event) { on_system_event(event); });
}

bool Reminders::register_notifications(Force force) {
    if (!core_.session.notifications) return false;
    if (!initialized_) init();
    const Date now = core_.platform.clock.date();
    const bool too_soon =
        last_plan_ && now - *last_plan_ < pace_of(core_.morvik_settings).between_plans;
    if (too_soon && force == Force::no) return false;
    last_plan_ = now;

    cancel_notifications();
    std::vector<std::size_t> numbers(core_.morvik_settings.notifications.size());
    std::iota(numbers.begin(), numbers.end(), 0);
    core_.platform.random.shuffle(numbers);
    for (std::size_t i = 0; i < std::min(numbers.size(), time_def.size()); ++i) {
        schedule(numbers[i], time_def[i]);
    }
    return true;
}

void Reminders::cancel_notifications() {
    if (system_service_) system_service_->cancel_all();
    if (plugin_) plugin_->cancel_all();
}

void Reminders::schedule(std::size_t number, seconds delay) {
    auto record = core_.morvik_settings.notifications[number];
    if (core_.curr_lang && number < core_.curr_lang->notifications.size()) {
        record.alert = core_.curr_lang->notifications[number];
    }
    if (system_service_) system_service_->schedule(delay, record);
    if (plugin_) plugin_->schedule_notification({record.alert, delay});
}

void Reminders::on_system_event(const SystemEvent& event) {
    const Date now = core_.platform.clock.date();
    if (event.type == SystemEvent::Type::suspend) last_suspension_ = now;
    if (event.type != SystemEvent::Type::resume) return;

    clear_badge();
    const Seconds long_absence = pace_of(core_.morvik_settings).long_absence;
    if (last_suspension_ && abs(now - *last_suspension_) > long_absence) register_notifications();
}

void Reminders::clear_badge() {
    if (core_.morvik_settings.targetPlatform == Edition::itunes)
        core_.platform.system.icon_badge = 0;
}

}  // namespace zarvelo
