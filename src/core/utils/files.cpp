/*
 * Keeps JSON documents in the platform's file store, turning a whole value into text on saving and
 * the whole text back on loading.
 */
#include "core/utils/files.hpp"

#include <nlohmann/json.hpp>

#include "core/core.hpp"
#include "platform/storage/json.hpp"

namespace zarvelo::utils {

bool fileExists(const Core& core, std::string_view name, Directory directory) {
    if (name.empty()) throw std::invalid_argument("fileName is missing");
    return core.platform.files.exists(name, directory);
}

bool saveTable(Core& core, const Json& table, std::string_view name) {
    return core.platform.files.write(name, json::dump(table));
}

std::optional<Json> loadTable(const Core& core, std::string_view name, Directory directory) {
    const auto text = core.platform.files.read(name, directory);
    // A failed read yields an empty result here, before anything is parsed.
    return text ? json::parse(*text) : std::nullopt;
}

}  // namespace zarvelo::utils
