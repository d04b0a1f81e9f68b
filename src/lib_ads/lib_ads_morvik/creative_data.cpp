#include "lib_ads/lib_ads_morvik/creative_data.hpp"

#include <nlohmann/json.hpp>

namespace zarvelo::house_ads {
namespace {

void read_assets(const Json& map, CreativeData& data) {
    auto& assets = data.assets.emplace();
    for (const auto& [key, value] : map.items()) {
        if (!value.is_string() || assets.size() == CreativeData::max_assets) {
            data.bad_asset = json::as_text(value).value_or(json::dump(value));
            return;
        }
        assets[key] = value.get<std::string>();
    }
}

}  // namespace

CreativeData read_creative(const Json& record) {
    const auto shown = [&](std::string_view flag, std::string_view value) {
        return json::is_set(record, flag) ? json::as_number(record, value) : std::nullopt;
    };
    CreativeData data{
        .template_name = json::as_name(record, "template"),
        .tpl_version = json::as_number(record, "tpl_version"),
        .url = json::text(record, "url").value_or(""),
        .sku = json::as_name(record, "sku"),
        .rating = {shown("rating_show", "rating_value"), shown("users_show", "users_value")},
    };
    // A server may well write an empty map as an empty list.
    if (const Json* map = json::field(record, "assets"); map && map->is_structured()) {
        read_assets(*map, data);
    }
    return data;
}

}  // namespace zarvelo::house_ads
