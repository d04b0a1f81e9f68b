/*
 * Runs the preload cycle that interstitials and rewarded videos share, and clears the screen and
 * sound around an ad. A load walks the unit's road map to a usable hook and notes whose answer it
 * awaits; accept_preload then lets only that answer through. Showing raises a cover and hands the
 * hook to its provider, and carry_on_after sets the timers for what follows.
 */
#include "lib_ads/lib_ads_v2/full_screen.hpp"

#include "core/core.hpp"
#include "core/lib_object.hpp"

namespace zarvelo::ads {
namespace {

/// Hides the game while an ad opens. It never stays for long, whatever the network does.
class LoadingCover : public Object {
public:
    LoadingCover(Group& parent, Core& core) : Object(parent, core) {
        name = "ad_loading_screen";
        set_position(Screen::centre);
        add<Rect>(screen().actual().size(), black).on_touch = [this](const Touch&) {
            if (closable_) destroy();
            return true;
        };

        // A touch in the first half second is ignored; a later one closes the cover. After two
        // seconds it goes by itself.
        after(500ms, [this] { closable_ = true; });
        after(2s, [this] { destroy(); });
        listen<InterstitialClose>([this](const InterstitialClose&) { destroy(); });
        listen<RewardedVideoEvent>([this](const RewardedVideoEvent& event) {
            if (event.action == AdAction::playback_ended) destroy();
        });
    }

private:
    bool closable_ = false;
};

}  // namespace

// Hooks that are resting, capped or without an initialized provider are passed over within the
// same call. The walk stops at the first hook that can be loaded, or at one whose ready provider
// does not offer its type.
bool FullScreen::preload(AdUnit unit) {
    if (!state_.can_serve(unit)) return false;
    RoadMap& map = state_.road_map[unit];

    while (advance_with_skipped(map)) {
        const Hook& hook = map.current()->hook;
        if (!eligible(map, unit) || !state_.providers.ready(hook)) continue;
        if (!state_.providers.offers(hook)) {
            // The unit waits here for its next step, and a late answer of the network asked
            // before is not this hook's.
            map.listen_to.reset();
            return false;
        }
        // Set before the load, because a network may answer from within the call, and
        // accept_preload would turn that answer away.
        map.listen_to = hook.p;
        state_.providers.load(hook);
        return true;
    }

    // Read before the reset, so that it speaks of the cycle just ended. With a capped hook in the
    // list a video restarts after 3 s and an interstitial after 5 s; otherwise the cycle pause
    // applies.
    const bool served = std::ranges::any_of(map.hooks, &Stop::capped);
    reset_road_map(map);
    state_.set_preload_timer(unit, served ? restart_delay(unit) : State::cycle_pause);
    return false;
}

bool FullScreen::eligible(RoadMap& map, AdUnit unit) const {
    const Verdict verdict = consider_current(map, state_.now(), state_.rest());
    if (verdict == Verdict::eligible) return true;

    const char* reason = verdict == Verdict::capped    ? "reached CAP"
                         : verdict == Verdict::resting ? "a recent failure"
                                                       : "the last show";
    state_.print("skipping {} due to {} for provider: {}",
                 unit == AdUnit::video ? "rewarded_video" : "interstitial", reason,
                 map.current()->hook.p);
    return false;
}

bool FullScreen::accept_preload(AdUnit unit, const AdReply& reply) {
    RoadMap& map = state_.road_map[unit];
    if (!map.counter || reply.provider != map.listen_to) return false;
    // Cleared first, so a second answer to the same load is refused. A reply without a success
    // value counts as a failure.
    map.listen_to.reset();
    record_load(map, reply.success.value_or(false), state_.now());
    state_.set_preload_timer(unit, std::nullopt);
    return true;
}

void FullScreen::hide_banner_and_panel() {
    banners_.hide({.keep = true});
    panels_.hide({.keep = true});
}

// The unit must have a loaded hook, since `current()` is dereferenced unchecked. The cover goes up
// before the provider is called, so that it is there to hear a close event.
void FullScreen::show(AdUnit unit) {
    RoadMap& map = state_.road_map[unit];
    show_ad_loading_screen(true);
    state_.providers.show(map.current()->hook);
    record_show(map);
}

void FullScreen::carry_on_after(AdUnit unit) {
    state_.set_preload_timer(AdUnit::banner, 1s);
    state_.set_preload_timer(unit, restart_delay(unit));
}

void FullScreen::show_ad_loading_screen(bool show, bool force) {
    if (!state_.settings().show_ad_loading_screen && !force) return;
    // Removing the old cover first keeps two from piling up. The pointer is weak because a cover
    // may already have destroyed itself.
    if (ad_loading_screen_) ad_loading_screen_->remove();
    Core& core = state_.core;
    if (show) ad_loading_screen_ = core.platform.stage.content().add<LoadingCover>(core);
}

void FullScreen::on_ios_ads_event(AdPresence mode) {
    if (state_.settings().targetPlatform != Edition::itunes) return;
    Core& core = state_.core;

    if (mode == AdPresence::on_screen) {
        core.platform.audio.pause_all();
        core.platform.audio.set_master_volume(0.0001);
        return;
    }
    core.platform.timers.after(*this, 1s, [&core] {
        core.platform.audio.resume_all();
        // `resume_all` also wakes the music, which must stay paused if the session has it off.
        if (!core.session.music) core.sounds.channels.bgMusic.pause();
        core.platform.audio.set_master_volume(1);
    });
}

}  // namespace zarvelo::ads
