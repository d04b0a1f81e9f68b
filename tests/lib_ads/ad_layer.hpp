#pragma once

#include <nlohmann/json.hpp>

#include "core/core.hpp"
#include "lib_ads/lib_ads_v2.hpp"
#include "platform/storage/json.hpp"
#include "support/game.hpp"
#include "support/server.hpp"

namespace zarvelo {

/// A hook of the configuration, with `more` fields added or replaced.
Json hook(const std::string& provider, const std::string& type, int priority = 1,
          const Json& more = Json::object());
/// A configuration for both stores with adverts, which lets "new_customer" show interstitials.
Json configuration(const std::vector<Json>& hooks, const Json& more = Json::object());

/// The ad core of the "play" edition between a real server and scripted networks.
class AdLayer : public TestDevice {
public:
    /// The server answers with `served`; by default, with an error page.
    explicit AdLayer(const Json& served = {}, GameSetup options = {});

    TestServer server;
    Core core;
    LibAds lib_ads;

    /// The networks whose loads fail, and those that do not answer. The others succeed at once.
    std::set<std::string> sold_out, silent;
    /// The types of ad that a network lacks, from the moment the core first loads it.
    std::map<std::string, std::set<AdType>> lacking;
    bool video_in_stock = true;
    std::vector<RewardedVideoEvent> video_events;

    /// Starts the core, and waits until it has applied a configuration.
    void start();
    /// The same, and then until every unit has had its first preload.
    void start_and_preload();
    /// The networks' calls since the last time, each like "admob load_interstitial".
    std::vector<std::string> calls() { return std::exchange(calls_, {}); }
    void reply(AdUnit unit, AdAction action, std::optional<bool> success = {},
               std::string provider = "admob");
    Json document(std::string_view name) const;

private:
    class Network;
    Settings settings_for(const GameSetup& options);
    ProviderModules networks();

    std::vector<std::string> calls_;
};

}  // namespace zarvelo
