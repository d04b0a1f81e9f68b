/*
 * Offers banners and interstitials for Android with behaviour inherited from `AppAndUnitAdapter`,
 * adding just the plugin's name, the settings and the event table.
 */
#pragma once

#include "lib_ads/adapters/app_and_unit.hpp"

namespace zarvelo::ads {

class OnemobilePlugin : public AppAndUnitPlugin {
public:
    static constexpr std::string_view name = "plugin.morvik.lib_ads.onemobile";
};

class Onemobile : public AppAndUnitAdapter<OnemobilePlugin> {
public:
    Onemobile(Core& core, LibAdsUtils& utils)
        : AppAndUnitAdapter(core, utils,
                            {.key = "onemobile",
                             .event_name = "OnemobileEvent",
                             .types = {banner, interstitial},
                             .table = table,
                             .stores = Stores::android}) {}

private:
    // Five interstitial rows and three banner rows make a table of eight.
    static constexpr auto table = table_of(row::interstitials(), row::banners);
};

}  // namespace zarvelo::ads
