#include "platform/device/reminder_file.hpp"

#include <nlohmann/json.hpp>

#include "platform/loop/timers.hpp"
#include "platform/storage/files.hpp"
#include "platform/storage/json.hpp"

namespace zarvelo {

ReminderFile::~ReminderFile() {
    try {
        if (saving_.running()) save();
    } catch (...) {
        // The plan is made again at every start, so losing this one must not end the program.
    }
}

void ReminderFile::cancel_all() {
    plan_.clear();
    save_soon();
}

void ReminderFile::schedule_notification(const Reminder& reminder) {
    plan_.push_back({reminder.text, clock_.date() + reminder.delay});
    save_soon();
}

// A plan arrives one reminder at a time, and every write waits for the disk.
void ReminderFile::save_soon() {
    saving_ = timers_.after(*this, 0ms, [this] { save(); });
}

void ReminderFile::save() {
    Json list = Json::array();
    for (const auto& [text, due] : plan_) {
        list.push_back({{"text", text}, {"due", due.time_since_epoch().count()}});
    }
    files_.write(file_name, json::dump(list));
}

}  // namespace zarvelo
