/*
 * Fills the house ad server with canned answers, and points a game's setup at it. The constructor
 * registers the answers by a part of the request; `serving` then replaces the hosts in the options
 * it is given.
 */
#include "app/maker_server.hpp"

namespace zarvelo {

MakerServer::MakerServer() {
    const Json hook{{"p", "chartboost"}, {"pid", "id"}, {"ty", "interstitial"}, {"pr", 1},
                    {"tid", "19"},       {"s", 1},      {"url_params", slot}};
    const Json ads{{"a", "zarvelo"}, {"h", "new_customer"}, {"uh", "6"}, {"s", {{"play", {hook}}}}};
    answer("get_settings", {ads.dump()});
    // In a raw string both backslashes reach the JSON, so the parsed text holds a backslash and an
    // `n`, not a line break.
    answer("get_gdpr_config", {R"({"t": "We care about\\nyour privacy.", "n": 1, "ttc": 20000})"});
    answer("morvik_rc", {R"({"success": true, "rd": 1, "mg": 1})"});

    // The icons lie on `host()` as well, so fetching them comes back to this server.
    const Json game{{"app_id", "rocket"},
                    {"app_name", "Rocket"},
                    {"url_icon", host() + "/icons/rocket.png"},
                    {"url_icon_hd", host() + "/icons/rocket-hd.png"},
                    {"url_store", "store.example/rocket"}};
    answer("list.php", {Json{{"version", 7}, {"games", {game}}}.dump()});
    answer("/new_icons/", {picture("cross_v3/rocket_picnic.png"), 200, "image/png"});
}

// Works on its own copy of the options. An `adjust` that the caller had set is replaced, not
// combined.
GameSetup MakerServer::serving(GameSetup options) const {
    options.build.hosts = {host(), host(), host(), host(), host()};
    options.build.pages.privacy_policy = "https://maker.example/privacy";
    options.adjust = [](Settings& settings) { settings.network_mode = "http://"; };
    return options;
}

}  // namespace zarvelo
