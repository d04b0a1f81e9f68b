#pragma once

#include <array>

#include "lib_ads/lib_ads_utils.hpp"
#include "lib_ads/lib_ads_v2/ad_data.hpp"
#include "lib_ads/lib_ads_v2/configuration.hpp"
#include "lib_ads/lib_ads_v2/providers.hpp"
#include "lib_ads/lib_ads_v2/road_map.hpp"
#include "lib_ads/simulated_ads.hpp"

namespace zarvelo::ads {

inline constexpr std::array all_units{AdUnit::banner, AdUnit::interstitial, AdUnit::video,
                                      AdUnit::panel};

template <class T>
class PerUnit {
public:
    T& operator[](AdUnit unit) { return values_[static_cast<std::size_t>(unit)]; }
    const T& operator[](AdUnit unit) const { return values_[static_cast<std::size_t>(unit)]; }

private:
    std::array<T, all_units.size()> values_{};
};

/// What the ad units share: the applied configuration, the providers and the preload timers.
class State : public Owner {
public:
    /// Between two cycles that found nothing to load.
    static constexpr Seconds cycle_pause{45};

    /// A preload timer calls `preload` when it fires.
    State(Core& core, ProviderModules modules, std::function<void(AdUnit)> preload);

    Core& core;
    const DebugPrinter print{core, "LIB_ADS_V2"};
    LibAdsUtils lib_ads_utils{core};
    SimulatedAds simulated_ads{core};
    Providers providers;
    std::span<const ProviderRow> provider_table = lib_ads_config;

    bool initialized = false;
    AdData data;
    Spacing spacing;

    PerUnit<RoadMap> road_map;
    HookNames hook_names;
    bool interstitials_disabled = false;
    bool is_eu = false;

    /// From the applying of a configuration to each unit's first cycle.
    PerUnit<Seconds> PRELOAD_AFTER_TIME;
    /// The units whose first timer has fired. Nothing until a configuration has been applied.
    std::optional<std::set<AdUnit>> can_serve_ads;

    /// Whether this edition has such ads at all.
    bool serves(AdUnit unit) const;
    bool ad_unit_enabled(AdUnit unit) const;
    bool can_serve(AdUnit unit) const;

    /// Without a delay, it only cancels.
    void set_preload_timer(AdUnit unit, std::optional<Seconds> delay);
    /// It stays true after the timer has fired, until the timer is cancelled.
    bool has_preload_timer(AdUnit unit) const { return preload_timers_[unit].has_value(); }

    /// The cycle step of banners and panels: has the first hook that will do loaded, beginning with
    /// the current one unless `next`. False when the cycle ends instead.
    bool walk(AdUnit unit, bool next);
    /// How long a hook is passed over after a failed load.
    Seconds rest() const;

    void dump(std::string_view heading, const AdReply& reply) const;
    const Settings& settings() const;
    Events& events() const;
    Date now() const;

private:
    std::function<void(AdUnit)> preload_;
    PerUnit<std::optional<Handle>> preload_timers_;
};

}  // namespace zarvelo::ads
