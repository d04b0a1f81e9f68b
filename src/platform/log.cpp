/*
 * Sends lines to the sink or standard error, and inserts names into a set to report each missing
 * asset once.
 */
#include "platform/log.hpp"

#include <iostream>

#include <fmt/core.h>

namespace zarvelo {

void Log::print(std::string_view line) const {
    if (sink_) {
        sink_(line);
    } else {
        std::cerr << line << '\n';
    }
}

void Log::missing_asset(std::string_view name) {
    if (missing_assets_.emplace(name).second) print(fmt::format("Missing or damaged: {}", name));
}

}  // namespace zarvelo
