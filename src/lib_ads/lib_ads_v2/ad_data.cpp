/*
 * Stores the ad history as one flat JSON object, with dates as whole seconds since the epoch. Two
 * keys are reserved for single dates, and any other key that holds an array is a placement with
 * its shows. Loading writes an empty file first if there is none, and passes over values it cannot
 * use.
 */
#include "lib_ads/lib_ads_v2/ad_data.hpp"

#include <cmath>

#include <nlohmann/json.hpp>

#include "core/utils/files.hpp"
#include "platform/storage/json.hpp"

namespace zarvelo::ads {
namespace {

constexpr std::string_view file_name = "lib_ads_data.json";

std::optional<Date> date_of(const Json& value) {
    // Bounded, so that the difference of two dates cannot overflow.
    if (!value.is_number() || std::abs(value.get<double>()) > 1e15) return std::nullopt;
    return Date{std::chrono::seconds{value.get<std::int64_t>()}};
}

Json number_of(Date date) {
    return date.time_since_epoch().count();
}

}  // namespace

AdData load_data_file(Core& core) {
    AdData data;
    if (!utils::fileExists(core, file_name)) save_data_file(core, data);
    const auto file = utils::loadTable(core, file_name);
    if (!file || !file->is_object()) return data;

    for (const auto& [key, value] : file->items()) {
        if (key == "last_update") {
            data.last_update = date_of(value);
        } else if (key == "last_suspend") {
            data.last_suspend = date_of(value);
        } else if (value.is_array()) {
            for (const Json& entry : value) {
                // The placement is created only by its first usable date, so a list without any
                // leaves no entry.
                if (const auto show = date_of(entry)) data.shows[key].push_back(*show);
            }
        }
    }
    return data;
}

void save_data_file(Core& core, const AdData& data) {
    Json file = Json::object();
    for (const auto& [placement, history] : data.shows) {
        Json& list = file[placement] = Json::array();
        for (const Date show : history) list.push_back(number_of(show));
    }
    // Written after the placements, so these two keys win over a placement of the same name.
    if (data.last_update) file["last_update"] = number_of(*data.last_update);
    if (data.last_suspend) file["last_suspend"] = number_of(*data.last_suspend);
    utils::saveTable(core, file, file_name);
}

}  // namespace zarvelo::ads
