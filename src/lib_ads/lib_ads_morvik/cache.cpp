#include "lib_ads/lib_ads_morvik/cache.hpp"

#include <nlohmann/json.hpp>

#include "core/core.hpp"
#include "core/utils/files.hpp"
#include "platform/storage/json.hpp"

namespace zarvelo::house_ads::cache {
namespace {

bool is_plain_name(std::string_view name) {
    constexpr std::size_t longest = 200;
    const auto plain = [](unsigned char c) { return c >= ' ' && c != '/' && c != '\\'; };
    return !name.empty() && name.size() <= longest && name != "." && name != ".." &&
           std::ranges::all_of(name, plain);
}

}  // namespace

std::optional<std::string> path_of(std::string_view name) {
    if (!is_plain_name(name)) return std::nullopt;
    return std::string(folder).append(name);
}

std::optional<Download> picture_at(std::string url, std::string_view suffix) {
    const std::size_t slash = url.rfind('/');
    const std::size_t name = slash == url.npos ? 0 : slash + 1;
    // Before the last dot, where the display will look for it.
    const std::size_t dot = url.rfind('.');
    if (dot != url.npos && dot >= name && url.compare(dot, 4, ".png") == 0) url.insert(dot, suffix);

    auto filename = path_of(url.substr(name));
    if (!filename) return std::nullopt;
    return Download{std::move(*filename), std::move(url)};
}

bool has_picture(const Core& core, std::string_view path) {
    // It was decoded when it came, so a look at both of its ends will do.
    constexpr std::string_view png_end = "IEND\xAE\x42\x60\x82";
    const std::string bytes = core.platform.files.read(path).value_or("");
    return png_pixels(bytes) && bytes.rfind(png_end) != bytes.npos;
}

bool has_template(const Core& core, std::string_view path, std::optional<double> least_version) {
    const auto version = json::as_number(utils::loadTable(core, path).value_or(Json()), "version");
    return version && least_version && *least_version <= *version;
}

}  // namespace zarvelo::house_ads::cache
