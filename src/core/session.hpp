#pragma once

#include <optional>
#include <string>

#include "platform/loop/clock.hpp"

namespace zarvelo {

struct Core;

/// The player's switches and a few dates. Whoever changes one calls `utils::saveSession`.
struct Session {
    bool music = true;
    bool sound = true;
    bool show_video = false;
    bool notifications = true;
    std::optional<Date> first_run;
    std::optional<int> language_index;
    /// The rate prompt's first-start rule has fired.
    bool first_day_rate = false;
    /// As text, whatever its type in the file. Only other editions write it.
    std::string coppa;

    /// The JSON object that the fields above are written over, so that unknown ones are kept.
    std::string other_fields = "{}";
};

/// Reads the record, and creates or completes the file at the first start.
Session load_session(Core& core);

namespace utils {
void saveSession(Core& core);
}

}  // namespace zarvelo
