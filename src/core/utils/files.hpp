#pragma once

// Small state lives in JSON files that are read whole and rewritten whole.

#include <optional>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "platform/storage/directory.hpp"

namespace zarvelo {
struct Core;
}

namespace zarvelo::utils {

/// Throws std::invalid_argument for an empty name.
bool fileExists(const Core& core, std::string_view name,
                Directory directory = Directory::documents);
/// Replaces a document. False when it cannot be written.
bool saveTable(Core& core, const nlohmann::json& table, std::string_view name);
/// Nothing, when the file cannot be read or is not JSON.
std::optional<nlohmann::json> loadTable(const Core& core, std::string_view name,
                                        Directory directory = Directory::documents);

}  // namespace zarvelo::utils
