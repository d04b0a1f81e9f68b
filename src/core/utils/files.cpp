#include "core/utils/files.hpp"

#include <nlohmann/json.hpp>

#include "core/core.hpp"

namespace zarvelo::utils {

using nlohmann::json;

bool fileExists(const Core& core, std::string_view name, Directory directory) {
    if (name.empty()) throw std::invalid_argument("fileName is missing");
    return core.platform.files.exists(name, directory);
}

bool saveTable(Core& core, const json& table, std::string_view name) {
    return core.platform.files.write(name,
                                     table.dump(-1, ' ', false, json::error_handler_t::replace));
}

std::optional<json> loadTable(const Core& core, std::string_view name, Directory directory) {
    const auto text = core.platform.files.read(name, directory);
    if (!text) return std::nullopt;
    json table = json::parse(*text, nullptr, false);
    if (table.is_discarded()) return std::nullopt;
    return std::optional<json>{std::in_place, std::move(table)};
}

}  // namespace zarvelo::utils
