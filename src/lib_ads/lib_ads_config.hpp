#pragma once

#include <array>
#include <optional>
#include <set>
#include <span>
#include <string_view>

#include "core/settings.hpp"

namespace zarvelo::ads {

inline constexpr std::string_view house_ads_key = "morvik";

/// A provider, and the stores whose editions may use it.
struct ProviderRow {
    std::string_view key;
    bool play = false, amazon = false, itunes = false;
};

inline constexpr auto lib_ads_config = std::to_array<ProviderRow>({
    {.key = house_ads_key, .play = true, .amazon = true, .itunes = true},
    {.key = "adcolony", .amazon = true},
    {.key = "admob", .play = true, .amazon = true, .itunes = true},
    {.key = "applovin", .itunes = true},
    {.key = "avocarrot"},
    {.key = "chartboost"},
    {.key = "fyber"},
    {.key = "inmobi", .itunes = true},
    {.key = "ironsource"},
    {.key = "kidoz", .play = true, .itunes = true},
    {.key = "mobvista"},
    {.key = "mytarget", .play = true},
    {.key = "onemobile"},
    {.key = "smaato"},
    {.key = "startapp"},
    {.key = "superawesome", .play = true, .itunes = true},
    {.key = "unityads", .play = true, .itunes = true},
    {.key = "vungle", .itunes = true},
});

using ProviderKeys = std::set<std::string_view>;

/// The providers that a build may use.
ProviderKeys provider_map(std::optional<AdsProviderMode> mode, Edition store,
                          std::span<const ProviderRow> table = lib_ads_config);

}  // namespace zarvelo::ads
