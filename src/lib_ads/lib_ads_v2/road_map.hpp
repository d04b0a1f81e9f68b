#pragma once

#include <deque>

#include "lib_ads/hook.hpp"
#include "platform/loop/clock.hpp"

namespace zarvelo::ads {

/// A hook on a road map, and how it has fared.
struct Stop {
    Hook hook;
    /// Shows in this cycle.
    int displayed = 0;
    /// The result of its last load, and when that came.
    bool success = false;
    std::optional<Date> last_try;

    bool capped() const { return displayed >= hook.cap; }
    /// Measured either way, so that a clock set back after the failure does not stretch the rest.
    bool rests(Date now, Seconds rest) const {
        return !success && last_try && abs(now - *last_try) < rest;
    }
};

/// The hooks of one ad unit in order of priority, and how far a preload cycle has come among them.
struct RoadMap {
    std::vector<Stop> hooks;
    /// The hook that is being tried or holds the loaded ad. None right after a show.
    std::optional<std::size_t> counter;
    /// Where the running cycle began.
    std::optional<std::size_t> starting_id;
    /// The provider whose answer is awaited.
    std::optional<std::string> listen_to;
    std::optional<std::string> last_provider_shown;
    /// Hooks passed over for their provider having been the last. They close the cycle.
    std::deque<std::size_t> skipped;
    bool trying_skipped = false;

    bool empty() const { return hooks.empty(); }
    const Stop* current() const { return counter ? &hooks[*counter] : nullptr; }
    /// The current hook, if its last load succeeded and no answer is awaited. A hook that a new
    /// cycle asks again has nothing to show until its network has answered.
    const Hook* loaded() const {
        return counter && hooks[*counter].success && !listen_to ? &hooks[*counter].hook : nullptr;
    }
};

/// The unit that serves ads of this type.
std::optional<AdUnit> unit_of(AdType type);

/// The road map of those `hooks` that belong to `unit`.
RoadMap make_road_map(const std::vector<Hook>& hooks, AdUnit unit);

/// Forgets the shows of a cycle, but not which hooks rest.
void reset_road_map(RoadMap& map);

/// Moves on by one hook, as banners and panels do. False when that ends the cycle.
bool advance(RoadMap& map);
/// The same for interstitials and videos, which try the skipped hooks before their cycle ends.
bool advance_with_skipped(RoadMap& map);

enum class Verdict { eligible, capped, resting, repeats_provider };

/// Whether the current hook may load an interstitial or a video. One that would repeat the last
/// provider is noted for the end of the cycle.
Verdict consider_current(RoadMap& map, Date now, Seconds rest);

/// Notes the current hook's answer. A success ends the cycle.
void record_load(RoadMap& map, bool success, Date now);
/// Counts a show of the current hook and of its group, and goes back to the start of the list.
void record_show(RoadMap& map);

/// One line for each hook.
std::string describe(const RoadMap& map);

}  // namespace zarvelo::ads
