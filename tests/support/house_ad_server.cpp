#include "support/house_ad_server.hpp"

#include <fstream>

#include "platform/storage/locations.hpp"

namespace zarvelo {
namespace {

/// By image key, the game's own pictures that stand in for the advert's.
const std::map<std::string, std::string> artwork{{"close", "cross_v3/close_button"},
                                                 {"cover", "cross_v3/rocket_picnic"},
                                                 {"get", "cross_v3/download_button"}};

}  // namespace

HouseAdServer::HouseAdServer() {
    offer(Json::object());
    offer_layout(card_layout());
    answer("ref=ref", {R"({"success": 1})"});
    for (const auto& [key, file] : artwork) {
        for (const std::string ending : {".png", "-hd.png"}) {
            answer("/art/" + key + ending, {picture(file + ending), 200, "image/png"});
        }
    }
}

Json HouseAdServer::creative(const Json& patch) const {
    Json reply = R"({"success": true, "request_id": 7001, "assets": {
        "template": "card", "tpl_version": "2", "sku": "com.morvik.rocket",
        "url": "market://details?id=com.morvik.rocket",
        "rating_show": 1, "rating_value": "4.26", "users_show": 1, "users_value": 1250000}})"_json;
    for (const auto& [key, file] : artwork) {
        reply["assets"]["assets"][key] = host() + "/art/" + key + ".png";
    }
    reply.merge_patch(patch);
    return reply;
}

void HouseAdServer::offer_layout(const Json& layout, const Json& version) {
    const Json record{{"version", version}, {"layout", layout}};
    answer("&tpl=card", {Json{{"success", true}, {"template", record}}.dump()});
}

Json HouseAdServer::card_layout() {
    return R"({"blocks": [{"h": 60}, {"h": "320"}, {}], "items": [
        {"z": 1, "layer": "back", "asset": "cover", "blur": true, "touch_id": "block",
         "custom_params": {"color": [0.7, 0.7, 0.8]}},
        {"z": 2, "group": "card", "type": "rect", "w": 226, "h": 330, "y": 15},
        {"z": 3, "group": "card", "asset": "cover", "w": 210, "h": 284},
        {"z": 4, "group": "card", "type": "rating", "y": 167, "font_color": [0.4, 0.4, 0.5]},
        {"z": 5, "type": "control", "object": "groups", "object_id": "card",
         "position": "relative", "offset_y": -15, "touch_id": "action"},
        {"z": 6, "layer": "front", "asset": "get", "w": 60, "h": 60, "position": "relative",
         "block": 3, "bottom": 1, "offset_y": -15, "touch_id": "action"},
        {"z": 7, "layer": "front", "asset": "close", "w": 38, "h": 38, "position": "relative",
         "block": 1, "right": true, "top": true, "offset_x": -8, "offset_y": 14,
         "touch_id": "close"}]})"_json;
}

std::string HouseAdServer::picture(const std::string& name) {
    std::ifstream file(resource_directory() + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

}  // namespace zarvelo
