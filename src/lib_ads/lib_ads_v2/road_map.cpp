/*
 * Walks the hooks of one ad unit in ascending `pr`, cycle by cycle. `counter` is the position and
 * `starting_id` the index where the running cycle began; `advance` ends the cycle when the next
 * step would reach that index again. `record_load` and `record_show` write the outcome back, and
 * by clearing these two fields they decide where the next step lands.
 */
#include "lib_ads/lib_ads_v2/road_map.hpp"

#include <algorithm>

#include <fmt/core.h>

namespace zarvelo::ads {
namespace {

// Wraps round at the end, so the list must not be empty once `counter` is set; `advance` checks
// that first.
std::size_t following(const RoadMap& map) {
    return map.counter ? (*map.counter + 1) % map.hooks.size() : 0;
}

void move_to(RoadMap& map, std::size_t index) {
    map.counter = index;
    if (!map.starting_id) map.starting_id = index;
}

}  // namespace

std::optional<AdUnit> unit_of(AdType type) {
    switch (type) {
    case AdType::interstitial:
    case AdType::interstitial_video: return AdUnit::interstitial;
    case AdType::banner: return AdUnit::banner;
    case AdType::rewarded_video: return AdUnit::video;
    case AdType::panel: return AdUnit::panel;
    case AdType::unknown: break;
    }
    return std::nullopt;
}

RoadMap make_road_map(const std::vector<Hook>& hooks, AdUnit unit) {
    RoadMap map;
    for (const Hook& hook : hooks) {
        if (unit_of(hook.ty) == unit) map.hooks.push_back({hook});
    }
    // Stable, so hooks with equal `pr` keep the order they had in `hooks`.
    std::ranges::stable_sort(map.hooks, {}, [](const Stop& stop) { return stop.hook.pr; });
    return map;
}

void reset_road_map(RoadMap& map) {
    for (Stop& stop : map.hooks) stop.displayed = 0;
    map = {.hooks = std::move(map.hooks), .starting_id = map.starting_id};
}

bool advance(RoadMap& map) {
    // With three hooks and a start at 1, the cycle visits 1, 2 and 0, then stops because 1 would
    // follow. `counter` stays at 0, so the next cycle starts at 1 again.
    if (map.empty() || following(map) == map.starting_id) {
        map.starting_id.reset();
        return false;
    }
    move_to(map, following(map));
    return true;
}

bool advance_with_skipped(RoadMap& map) {
    if (!map.trying_skipped && advance(map)) return true;

    map.starting_id.reset();
    if (map.skipped.empty()) return false;
    map.trying_skipped = true;
    // Otherwise `consider_current` could put the hook straight back into the queue for repeating
    // the provider.
    map.last_provider_shown.reset();
    move_to(map, map.skipped.front());
    map.skipped.pop_front();
    return true;
}

Verdict consider_current(RoadMap& map, Date now, Seconds rest) {
    const Stop& stop = *map.current();
    if (stop.capped()) return Verdict::capped;
    if (stop.rests(now, rest)) return Verdict::resting;
    // Tested last, so that a capped or resting hook does not enter the queue.
    if (stop.hook.fpe && stop.hook.p == map.last_provider_shown) {
        map.skipped.push_back(*map.counter);
        return Verdict::repeats_provider;
    }
    return Verdict::eligible;
}

void record_load(RoadMap& map, bool success, Date now) {
    if (!map.counter) return;
    Stop& stop = map.hooks[*map.counter];
    stop.success = success;
    stop.last_try = now;
    if (success) map.starting_id.reset();
}

void record_show(RoadMap& map) {
    if (!map.counter) return;
    Stop& shown = map.hooks[*map.counter];
    map.last_provider_shown = shown.hook.p;
    if (!map.trying_skipped) map.skipped.clear();

    ++shown.displayed;
    for (Stop& other : map.hooks) {
        // Hooks with the same `mid` share one count: if the shown one goes from 2 to 3, the others
        // become 3 too.
        if (shown.hook.mid && other.hook.mid == shown.hook.mid) other.displayed = shown.displayed;
    }
    map.counter.reset();
}

std::string describe(const RoadMap& map) {
    std::string lines;
    for (const Stop& stop : map.hooks) {
        const char* outcome = stop.success ? "loaded" : stop.last_try ? "failed" : "not tried";
        lines += fmt::format("\n  {} {}: pr {}, displayed {} of {}, {}",
                             &stop == map.current() ? '>' : ' ', stop.hook.p, stop.hook.pr,
                             stop.displayed, stop.hook.cap, outcome);
    }
    return lines;
}

}  // namespace zarvelo::ads
