#include "lib_ads/lib_ads_morvik/cache.hpp"

#include <nlohmann/json.hpp>

#include "core/downloads.hpp"
#include "core/utils/files.hpp"
#include "platform/storage/json.hpp"

namespace zarvelo::house_ads::cache {

std::optional<std::string> path_of(std::string_view name) {
    if (!downloads::is_plain_name(name)) return std::nullopt;
    return std::string(folder).append(name);
}

std::optional<Download> picture_at(std::string url, std::string_view suffix) {
    const std::size_t name = url.size() - downloads::last_segment(url).size();
    // Before the last dot, where the display will look for it.
    const std::size_t dot = url.rfind('.');
    if (dot != url.npos && dot >= name && url.compare(dot, 4, ".png") == 0) url.insert(dot, suffix);

    auto filename = path_of(url.substr(name));
    if (!filename) return std::nullopt;
    return Download{std::move(*filename), std::move(url)};
}

bool has_template(const Core& core, std::string_view path, std::optional<double> least_version) {
    const auto version = json::as_number(utils::loadTable(core, path).value_or(Json()), "version");
    return version && least_version && *least_version <= *version;
}

}  // namespace zarvelo::house_ads::cache
