#include "core/session.hpp"

#include <nlohmann/json.hpp>

#include "core/core.hpp"
#include "core/utils/files.hpp"
#include "core/utils/general.hpp"

namespace zarvelo {
namespace {

using nlohmann::json;

/// Takes a field out of the record; null when it has none.
json take(json& record, const char* key) {
    json value = std::move(record[key]);
    record.erase(key);
    return value;
}

void take_switch(json& record, const char* key, bool& field) {
    if (const json value = take(record, key); value.is_boolean()) field = value;
}

std::optional<std::int64_t> take_whole(json& record, const char* key, double limit) {
    const json value = take(record, key);
    if (!value.is_number() || std::abs(value.get<double>()) > limit) return std::nullopt;
    return value.get<std::int64_t>();
}

void read(json record, Session& session) {
    take_switch(record, "music", session.music);
    take_switch(record, "sound", session.sound);
    take_switch(record, "show_video", session.show_video);
    take_switch(record, "notifications", session.notifications);
    if (const auto seconds = take_whole(record, "first_run", 1e14)) {
        session.first_run = Date{std::chrono::seconds{*seconds}};
    }
    session.language_index = take_whole(record, "language_index", 1e9);
    session.first_day_rate = take(record, "first_day_rate") == 1;
    if (const auto coppa = record.find("coppa"); coppa != record.end()) {
        session.coppa = coppa->is_string() ? coppa->get<std::string>() : coppa->dump();
    }
    session.other_fields = record.dump();
}

json to_record(const Session& session) {
    json record = json::parse(session.other_fields);
    record["music"] = session.music;
    record["sound"] = session.sound;
    record["show_video"] = session.show_video;
    record["notifications"] = session.notifications;
    if (session.first_run) record["first_run"] = session.first_run->time_since_epoch().count();
    if (session.language_index) record["language_index"] = *session.language_index;
    if (session.first_day_rate) record["first_day_rate"] = 1;
    return record;
}

void save(Core& core, const Session& session) {
    utils::saveTable(core, to_record(session), core.morvik_settings.session_data_file);
}

}  // namespace

Session load_session(Core& core) {
    Session session{.notifications = core.morvik_settings.push_notifications};
    const auto record = utils::loadTable(core, core.morvik_settings.session_data_file);
    if (record && record->is_object()) read(*record, session);
    if (!session.first_run) {
        session.first_run = core.platform.clock.date();
        save(core, session);
    }
    utils::print_r(core, to_record(session));
    return session;
}

void utils::saveSession(Core& core) {
    save(core, core.session);
}

}  // namespace zarvelo
