/*
 * Turns the session data file into a Session and back. load_session starts from defaults, lets
 * read lay the stored values over them, and writes the file only when no first-run date was found.
 * The original object travels along as text in other_fields, and to_record puts the known fields
 * over it, so a save keeps keys that this code does not know.
 */
#include "core/session.hpp"

#include <nlohmann/json.hpp>

#include "core/core.hpp"
#include "core/utils/files.hpp"
#include "core/utils/general.hpp"
#include "platform/storage/json.hpp"

namespace zarvelo {
namespace {

void read(Json record, Session& session) {
    session.music = json::boolean(record, "music").value_or(session.music);
    session.sound = json::boolean(record, "sound").value_or(session.sound);
    session.show_video = json::boolean(record, "show_video").value_or(session.show_video);
    session.notifications = json::boolean(record, "notifications").value_or(session.notifications);
    if (const auto seconds = json::integer(record, "first_run")) {
        session.first_run = Date{std::chrono::seconds{*seconds}};
    }
    // An index that does not fit an int is ignored, which leaves the language unset.
    if (const auto index = json::integer(record, "language_index");
        index && std::in_range<int>(*index)) {
        session.language_index = static_cast<int>(*index);
    }
    // Mirrors to_record, which writes 1 for true and leaves the key out for false.
    session.first_day_rate = json::number(record, "first_day_rate") == 1.0;
    // Never written by to_record, so the value in other_fields keeps its original type through a
    // save.
    session.coppa = json::as_text(record, "coppa").value_or("");

    // These two may be absent from the record that is written back.
    record.erase("language_index");
    record.erase("first_day_rate");
    session.other_fields = json::dump(record);
}

Json to_record(const Session& session) {
    Json record = Json::parse(session.other_fields);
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
    // The date is saved at once, so that later starts read this one instead of setting a new one.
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
