#pragma once

#include <optional>
#include <string>

#include "platform/loop/clock.hpp"

namespace zarvelo {

/// How long an Ogg Vorbis file plays, from its first and last page alone. Nothing when it is
/// absent, of another kind, silent or cut short.
std::optional<Millis> ogg_length(const std::string& path);

}  // namespace zarvelo
