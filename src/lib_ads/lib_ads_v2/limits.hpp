#pragma once

#include "lib_ads/hook.hpp"
#include "platform/loop/clock.hpp"

namespace zarvelo::ads {

/// When one placement showed its rewarded videos, oldest first.
using ShowHistory = std::vector<Date>;

/// A limit of 0 or less switches a placement off.
bool switched_off(const ShowLimits& limits);
void drop_older_than_a_day(ShowHistory& history, Date now);
/// Whether the shows of the last day, in `history`, leave room for another.
bool within_limits(const ShowLimits& limits, const ShowHistory& history, Date now);

/// What keeps full-screen ads apart.
struct Spacing {
    static constexpr Seconds usual{60};

    Seconds min_time_between_ads = usual;
    Date global_last_ad_shown{};
    bool was_tried_before = false;
};

/// The first interstitial of a run shows only if its hook says so, a later one only after a pause.
/// Notes the attempt and, if it is allowed, its time.
bool should_show_interstitial(Spacing& spacing, const Hook& hook, Date now);

}  // namespace zarvelo::ads
