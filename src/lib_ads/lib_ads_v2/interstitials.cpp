/*
 * Decides when an interstitial may show, and keeps the next one loading. A show passes the
 * placement, loading and spacing checks before FullScreen takes over. Replies come back through
 * on_reply, which steps the preload cycle on after a failure and restarts the timers after a
 * close.
 */
#include "lib_ads/lib_ads_v2/interstitials.hpp"

namespace zarvelo::ads {
namespace {

constexpr AdUnit unit = AdUnit::interstitial;

}  // namespace

bool Interstitials::preload() {
    return !state_.interstitials_disabled && full_screen_.preload(unit);
}

bool Interstitials::available() const {
    return !state_.interstitials_disabled && state_.can_serve(unit) && map_.loaded();
}

bool Interstitials::show(std::string_view hook_name, ShowInterstitial options) {
    if (state_.interstitials_disabled) return false;
    if (!state_.hook_names.contains(hook_name)) {
        state_.print("show_interstitial() - bad hook name: {}", hook_name);
        return false;
    }
    if (!state_.can_serve(unit)) return false;

    const Hook* hook = map_.loaded();
    if (!hook) {
        preload();
        return false;
    }
    // This check comes after the one for a loaded ad because it has effects: it uses up the run's
    // first attempt and, if it passes, notes the time. A forced show skips both.
    if (!options.force && !its_time_for(*hook)) return false;
    if (!state_.providers.ready(*hook)) return false;

    full_screen_.hide_banner_and_panel();
    panels_.panel_disabled_on_next_show = options.no_panel_next;
    if (!state_.providers.offers(*hook)) return false;
    full_screen_.show(unit);
    return true;
}

// A yes is also a record: it moves the time of the last ad to now, so asking again at once gets a
// no.
bool Interstitials::its_time_for(const Hook& hook) {
    if (!should_show_interstitial(state_.spacing, hook, state_.now())) {
        state_.print("too early for an interstitial");
        return false;
    }
    state_.data.last_suspend = state_.now();
    save_data_file(state_.core, state_.data);
    return true;
}

bool Interstitials::change_scene(std::string_view hook_name) {
    if (state_.interstitials_disabled || map_.empty() || !state_.can_serve(unit)) return false;
    // With a maximum of 7, six calls return here and the seventh goes on. If a later check fails
    // the counter is not reset, so the very next call tries again.
    if (++change_scene_counter_ < change_scene_max_counter) return false;
    if (!state_.hook_names.contains(hook_name)) return false;
    if (!map_.current() || !its_time_for(map_.current()->hook)) return false;

    change_scene_counter_ = 0;
    // Forced, because its_time_for has just set the last ad's time to now, and a second check
    // would find a pause of 0 s.
    show(hook_name, {.force = true});
    return true;
}

void Interstitials::on_reply(const AdReply& reply) {
    if (reply.action == AdAction::preload) {
        if (full_screen_.accept_preload(unit, reply) && !map_.loaded()) preload();
    } else if (reply.action == AdAction::displayed) {
        // The house ads are the game's own picture, and its music plays on.
        if (reply.provider != house_ads_key) full_screen_.on_ios_ads_event(AdPresence::on_screen);
    } else if (reply.action == AdAction::closed) {
        // The pause to the next ad is counted from the close, not from the moment the ad opened.
        state_.spacing.global_last_ad_shown = state_.now();
        full_screen_.carry_on_after(unit);
        state_.events().dispatch(InterstitialClose{});
        full_screen_.on_ios_ads_event(AdPresence::closed);
    }
}

}  // namespace zarvelo::ads
