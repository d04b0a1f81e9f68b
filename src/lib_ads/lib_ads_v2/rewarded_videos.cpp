/*
 * Answers whether a rewarded video can be shown, shows it, and reports its outcome. Limits are
 * checked by `ready`, from the saved show times that `show` records per placement. Replies end in
 * RewardedVideoEvents and in timers for the next load. Simulated ads, when loaded, bypass the road
 * map and the limits.
 */
#include "lib_ads/lib_ads_v2/rewarded_videos.hpp"

#include <utility>

namespace zarvelo::ads {
namespace {

constexpr AdUnit unit = AdUnit::video;

}  // namespace

bool RewardedVideos::ready(Placement hook_name, bool check_only) {
    if (state_.simulated_ads.loaded()) return state_.simulated_ads.ready(AdType::rewarded_video);
    if (!state_.can_serve(unit) || !map_.current()) return false;
    const Hook& hook = map_.current()->hook;
    if (!state_.providers.offers(hook)) return false;

    if (!state_.providers.library(hook)->is_rewarded_video_ready(hook)) {
        // A timer that is already running is left alone, so frequent polling cannot keep putting
        // the load off.
        if (!check_only && !state_.has_preload_timer(unit)) state_.set_preload_timer(unit, 1s);
        return false;
    }
    // The network may still hold an earlier video while the one asked for has not come.
    return map_.loaded() && (!hook_name || limits_allow(hook, *hook_name));
}

bool RewardedVideos::limits_allow(const Hook& hook, std::string_view hook_name) {
    const auto limits = hook.limits.find(hook_name);
    if (limits == hook.limits.end()) return true;
    // Tested before the history, since a placement without shows is otherwise allowed, even with a
    // limit of 0.
    if (switched_off(limits->second)) return false;

    const auto history = state_.data.shows.find(hook_name);
    if (history == state_.data.shows.end()) return true;
    // within_limits counts every entry towards the day, so the old ones must go first.
    drop_older_than_a_day(history->second, state_.now());
    save_data_file(state_.core, state_.data);
    return within_limits(limits->second, history->second, state_.now());
}

void RewardedVideos::show(Placement hook_name) {
    if (state_.simulated_ads.loaded()) {
        return state_.simulated_ads.new_simulated_ad(AdType::rewarded_video);
    }
    if (!state_.can_serve(unit)) return;
    if (!map_.loaded() || !state_.providers.offers(*map_.loaded())) return;

    full_screen_.hide_banner_and_panel();
    if (hook_name) {
        // The show counts from the moment it is handed over, whether or not it is watched to the
        // end. Appending keeps the oldest first.
        state_.data.shows[std::string(*hook_name)].push_back(state_.now());
        save_data_file(state_.core, state_.data);
    }
    full_screen_.show(unit);
}

void RewardedVideos::on_reply(const AdReply& reply) {
    const bool success = reply.success.value_or(false);
    switch (reply.action) {
    case AdAction::preload:
        if (!full_screen_.accept_preload(unit, reply)) break;
        // Must follow accept_preload, which clears the unit's timer.
        if (!success) state_.set_preload_timer(unit, FullScreen::restart_delay(unit));
        state_.events().dispatch(RewardedVideoEvent{AdAction::preload, success});
        break;
    case AdAction::displayed:
        rewarded_video_success_ = false;
        full_screen_.on_ios_ads_event(AdPresence::on_screen);
        break;
    case AdAction::playback_ended:
        state_.spacing.global_last_ad_shown = state_.now();
        // A video counts as the run's first attempt, so the next interstitial is judged by the
        // pause and not by `hook.s`.
        state_.spacing.was_tried_before = true;
        // Remembered for the close that may follow: after a success it reports nothing more, while
        // a close straight after the display reports a failed playback.
        rewarded_video_success_ = success;
        end_playback(success);
        full_screen_.on_ios_ads_event(AdPresence::closed);
        break;
    case AdAction::closed:
        // Some networks report nothing else of a video that was broken off.
        if (!std::exchange(rewarded_video_success_, false)) end_playback(false);
        full_screen_.on_ios_ads_event(AdPresence::closed);
        break;
    default: break;
    }
}

void RewardedVideos::end_playback(bool success) {
    state_.events().dispatch(RewardedVideoEvent{AdAction::playback_ended, success});
    full_screen_.carry_on_after(unit);
}

}  // namespace zarvelo::ads
