#include "lib_ads/house_ads/stand.hpp"

#include <filesystem>
#include <fstream>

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

HouseAdStand::HouseAdStand(GameSetup options)
    : TestDevice(options.setup), core(platform, settings_for(options)) {
    const auto keep = [this]<class Event>(std::vector<Event>& list) {
        platform.events.listen<Event>(*this,
                                      [&list](const Event& event) { list.push_back(event); });
    };
    keep(events);
    keep(inits);
    platform.events.listen<InterstitialEvent>(
        *this, [this](const AdReply& reply) { replies_.push_back(reply); });
}

Settings HouseAdStand::settings_for(const GameSetup& options) {
    Settings settings =
        make_settings({.edition = Edition::play, .hosts = {.ads = server.host()}}, platform);
    settings.network_mode = "http://";
    if (options.adjust) options.adjust(settings);
    return settings;
}

void HouseAdStand::init() {
    house_ads.init({.pid = "19"});
    EXPECT_TRUE(wait_until([&] { return platform.network.running() == 0; }));
}

std::string HouseAdStand::load() {
    init();
    requests();
    replies_.clear();
    house_ads.load_interstitial(hook);
    if (!wait_until([&] { return !replies_.empty(); }, 40s)) return "no reply";
    const AdReply reply = std::exchange(replies_, {}).back();
    return reply.info.value_or(reply.success.value() ? "loaded" : "no reason");
}

Group* HouseAdStand::show(const Json& layout) {
    server.offer_layout(layout, ++layout_version_);
    server.offer({{"assets", {{"tpl_version", layout_version_}}}});
    EXPECT_EQ(load(), "loaded");
    house_ads.show_interstitial(hook);
    return view();
}

Bounds HouseAdStand::bounds_of(std::string_view name) {
    const Node* node = view()->find(name);
    return node ? Matrix::place(Screen::centre * -1) * node->content_bounds() : Bounds{};
}

std::vector<std::string> HouseAdStand::actions() {
    std::vector<std::string> words;
    for (const AdReply& reply : std::exchange(replies_, {})) words.push_back(name_of(reply.action));
    return words;
}

std::vector<std::string> HouseAdStand::requests() {
    EXPECT_TRUE(wait_until([&] { return platform.network.running() == 0; }));
    constexpr std::string_view common_end = "&api=33";
    const std::vector<std::string> all = server.requests();
    std::vector<std::string> fresh;
    for (; requests_seen_ < all.size(); ++requests_seen_) {
        const std::string& target = all[requests_seen_];
        const std::size_t at = target.find(common_end);
        fresh.push_back(at == target.npos ? target : target.substr(at + common_end.size()));
    }
    return fresh;
}

std::set<std::string> HouseAdStand::documents() const {
    const std::string& root = platform.setup.documents;
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.is_regular_file()) names.insert(entry.path().lexically_relative(root));
    }
    return names;
}

}  // namespace zarvelo
