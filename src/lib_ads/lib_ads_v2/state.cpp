/*
 * Holds what the ad units have in common and decides when each may load. `set_preload_timer`
 * starts a unit's timer; when it fires, the unit joins `can_serve_ads` and `preload_` runs, and
 * from then on `can_serve` can succeed for it. `walk` steps through the unit's road map and hands
 * the first usable hook to its provider.
 */
#include "lib_ads/lib_ads_v2/state.hpp"

#include <nlohmann/json.hpp>

#include "core/core.hpp"
#include "core/utils/general.hpp"

namespace zarvelo::ads {

State::State(Core& core, ProviderModules modules, std::function<void(AdUnit)> preload)
    : core(core),
      providers(core, print, lib_ads_utils, simulated_ads, std::move(modules)),
      preload_(std::move(preload)) {
    PRELOAD_AFTER_TIME[AdUnit::banner] = settings().preload_time_banner.value_or(1s);
    PRELOAD_AFTER_TIME[AdUnit::interstitial] = settings().preload_time_interstitial.value_or(17s);
    PRELOAD_AFTER_TIME[AdUnit::video] = settings().preload_time_video.value_or(20s);
    PRELOAD_AFTER_TIME[AdUnit::panel] = settings().preload_time_panel.value_or(5s);
}

bool State::serves(AdUnit unit) const {
    return settings().showAds || (unit == AdUnit::video && settings().force_show_rewarded);
}

bool State::ad_unit_enabled(AdUnit unit) const {
    return simulated_ads.loaded() || (serves(unit) && !road_map[unit].empty());
}

// Prints only the first condition that fails, so a unit that is both disabled and not ready is
// reported as disabled.
bool State::can_serve(AdUnit unit) const {
    if (!initialized) {
        print("Not initialized - cant serve ads!");
    } else if (!serves(unit)) {
        print("Ads disabled - cant serve ads!");
    } else if (!can_serve_ads || !can_serve_ads->contains(unit)) {
        print("{} not ready yet - cant serve ads!", name_of(unit));
    } else {
        return true;
    }
    return false;
}

void State::set_preload_timer(AdUnit unit, std::optional<Seconds> delay) {
    preload_timers_[unit].reset();
    if (!delay || !ad_unit_enabled(unit)) return;

    print("next {} preload in {} s", name_of(unit), delay->count());
    preload_timers_[unit].emplace(core.platform.timers.after(*this, *delay, [this, unit] {
        // Checked when the timer fires, since the state may have changed during the delay.
        if (!initialized || road_map[unit].empty() || !can_serve_ads) return;
        can_serve_ads->insert(unit);
        preload_(unit);
    }));
}

bool State::walk(AdUnit unit, bool next) {
    RoadMap& map = road_map[unit];
    // The current hook gets one try unless `next` is set, and each `continue` then advances. With
    // `counter` at 1 and `next` false, hook 1 is tested first and hook 2 after it. Without a
    // current hook, `advance` has to pick one before the body dereferences it.
    for (next = next || !map.counter; !next || advance(map); next = true) {
        const Stop& stop = *map.current();
        if (stop.rests(now(), rest()) || !providers.ready(stop.hook)) continue;
        providers.load(stop.hook);
        // True means that a load was requested, not that it succeeded.
        return true;
    }
    print("no {} in this cycle", name_of(unit));
    return false;
}

Seconds State::rest() const {
    return settings().debug ? 10s : 60s;
}

void State::dump(std::string_view heading, const AdReply& reply) const {
    utils::print_r(core, fields_of(reply), heading);
}

const Settings& State::settings() const {
    return core.morvik_settings;
}

Events& State::events() const {
    return core.platform.events;
}

Date State::now() const {
    return core.platform.clock.date();
}

}  // namespace zarvelo::ads
