#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/loop/clock.hpp"

namespace zarvelo {

/// What the server wants the strip to say and do.
struct Notice {
    std::vector<std::string> lines;
    /// Without it, the strip stays until it is closed.
    std::optional<Millis> close_time;
    /// Below the top of the safe area.
    double y_offset = 0;
    std::string privacy_url;
    /// The server wants to hear when the strip opens and closes.
    bool notify = false;
};

/// Nothing when the reply has no text, or more of it than a strip can hold.
std::optional<Notice> read_notice(const nlohmann::json& reply, const std::string& default_url);

/// Appends the pieces around every `separator` to `list`, the empty ones too.
std::vector<std::string> my_split(std::string_view text, std::string_view separator,
                                  std::vector<std::string> list = {});

}  // namespace zarvelo
