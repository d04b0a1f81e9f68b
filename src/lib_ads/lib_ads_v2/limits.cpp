/*
 * Holds the arithmetic for how often ads may show, on state that the callers keep.
 */
#include "lib_ads/lib_ads_v2/limits.hpp"

#include <algorithm>
#include <utility>

namespace zarvelo::ads {
namespace {

// A missing limit is never used up. With a limit of 2, one show leaves room and two do not.
bool used_up(std::optional<double> limit, std::size_t shows) {
    return limit && *limit <= static_cast<double>(shows);
}

}  // namespace

bool switched_off(const ShowLimits& limits) {
    return used_up(limits.shows_per_day, 0) || used_up(limits.shows_per_hour, 0);
}

void drop_older_than_a_day(ShowHistory& history, Date now) {
    std::erase_if(history, [&](Date show) { return show < now - 24h; });
}

// The daily count is the whole history, so older shows must be dropped first. The hourly count
// leaves out a show exactly one hour old.
bool within_limits(const ShowLimits& limits, const ShowHistory& history, Date now) {
    const auto last_hour = std::ranges::count_if(history, [&](Date t) { return t > now - 1h; });
    return !used_up(limits.shows_per_day, history.size()) &&
           !used_up(limits.shows_per_hour, last_hour);
}

bool should_show_interstitial(Spacing& spacing, const Hook& hook, Date now) {
    // The absolute difference, so that a clock that was set back cannot stop the ads for long.
    const bool rested = abs(now - spacing.global_last_ad_shown) >= spacing.min_time_between_ads;
    // The exchange marks the attempt even when it is refused, so `hook.s` decides only once.
    const bool allowed = std::exchange(spacing.was_tried_before, true) ? rested : hook.s;
    if (allowed) spacing.global_last_ad_shown = now;
    return allowed;
}

}  // namespace zarvelo::ads
