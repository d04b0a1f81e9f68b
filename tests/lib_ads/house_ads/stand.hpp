#pragma once

#include "lib_ads/ad_layer.hpp"
#include "lib_ads/lib_ads_morvik.hpp"
#include "support/house_ad_server.hpp"

namespace zarvelo {

/// The house ads of the "play" edition by themselves, not yet initialized.
class HouseAdStand : public TestDevice {
public:
    explicit HouseAdStand(GameSetup options = {});

    HouseAdServer server;
    Core core;
    LibAdsUtils lib_ads_utils{core};
    HouseAds house_ads{core, lib_ads_utils};

    Hook hook{.p = "morvik", .pid = "19", .url_params = HouseAdServer::slot};
    std::vector<MorvikAdsEvent> events;
    std::vector<LibAdsEvent> inits;

    void init();
    /// Initializes and loads. Answers "loaded", or the reason that the ad core was given.
    std::string load();
    /// Loads and shows a creative with this layout. Null when no view opened.
    Group* show(const Json& layout = HouseAdServer::card_layout());
    Group* view() { return dynamic_cast<Group*>(content().find("house_ad")); }
    /// What a node of the view covers, measured from the view's centre.
    Bounds bounds_of(std::string_view name);

    /// The actions of the replies to the ad core, since the last time.
    std::vector<std::string> actions();
    /// The requests since the last time, once all are answered, without what they all begin with.
    std::vector<std::string> requests();
    /// Every file in the documents.
    std::set<std::string> documents() const;

private:
    Settings settings_for(const GameSetup& options);

    std::vector<AdReply> replies_;
    std::size_t requests_seen_ = 0;
    int layout_version_ = 2;
};

}  // namespace zarvelo
