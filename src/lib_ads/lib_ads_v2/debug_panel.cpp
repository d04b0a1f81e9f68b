/*
 * Stacks buttons that drive the ad core by hand. The constructor lays them out from top to bottom,
 * and their actions call LibAds or change its state directly. News comes back through one
 * listener: a RewardedVideoEvent relabels the "Show video" button and, after playback, raises an
 * alert. The listener can outlive the panel, so it holds that button weakly.
 */
#include "lib_ads/lib_ads_v2/debug_panel.hpp"

#include "core/core.hpp"
#include "lib_ads/lib_ads_v2.hpp"
#include "platform/text/text_layout.hpp"

namespace zarvelo::ads {
namespace {

constexpr std::string_view video_placement = "hookname_1";

const char* video_label(bool ready) {
    return ready ? "Show video" : "Video not available";
}

std::string keep_hidden_label(const LibAds& lib_ads) {
    return fmt::format("Keep banner hidden {}", lib_ads.keep_banner_hidden);
}

void on_video_event(LibAds& lib_ads, const Weak<PushButton>& button,
                    const RewardedVideoEvent& event) {
    // For a preload, success means that a video came. After playback it tells how that video
    // ended, not whether another is there, so readiness is asked afresh below.
    bool ready = event.success;
    if (event.action == AdAction::playback_ended) {
        lib_ads.state.core.platform.alerts.show(
            event.success ? Alert{"Thanks", "Thanks for watching.", {"No Problem"}}
                          : Alert{"Huh", "No prize for you", {"Some other time"}});
        ready = lib_ads.is_video_ready(video_placement);
    }
    if (button) button->set_label(video_label(ready));
}

}  // namespace

DebugPanel::DebugPanel(Group& parent, LibAds& lib_ads) : Group(parent), lib_ads_(lib_ads) {
    // These lambdas refer to the core behind `lib_ads`, not to the parameter, so they stay good
    // after the constructor returns, for as long as the core lives.
    add_button("Init", [&] { lib_ads.init(); });
    add_gap();
    add_button("Preload interstitial", [&] { lib_ads.preload_interstitial(); });
    add_button("Show interstitial", [&] { lib_ads.show_interstitial("change_scene"); });
    add_button("Interstitial BAD HOOK", [&] { lib_ads.show_interstitial("i_am_a_bad_hook_name"); });
    add_gap();
    add_banner_buttons();
    add_gap();
    add_button("Show Panel", [&] { lib_ads.show_panel(); });
    add_button("Hide Panel", [&] { lib_ads.hide_panel(); });
    add_gap();
    add_video_buttons();
    add_gap();
    add_state_buttons();
    add_gap();
    add_button("Download settings", [&] { lib_ads.get_remote_settings(); });
    add_gap();
    add_button("Loading screen", [&] { lib_ads.show_ad_loading_screen(true); });
}

// Places the button at next_y_ and moves that down by 25. "Init" sits at 0, and after a gap of 10
// "Preload interstitial" sits at 35 and "Show interstitial" at 60.
PushButton& DebugPanel::add_button(const std::string& label, Callback action) {
    auto& button =
        add<PushButton>(ButtonLabel{.label = label, .font = system_font}, std::move(action));
    button.y = next_y_;
    next_y_ += 25;
    return button;
}

void DebugPanel::add_banner_buttons() {
    add_button("Show banner", [this] { lib_ads_.show_banner(); });
    add_button("Hide banner", [this] { lib_ads_.hide_banner(); });
    add_button("Show NEXT banner", [this] { lib_ads_.show_banner({.next = true}); });

    // The action must relabel its own button, so the button is made with an empty action and gets
    // the real one once there is a reference to capture.
    PushButton& keep = add_button(keep_hidden_label(lib_ads_), {});
    keep.onRelease = [this, &keep] {
        lib_ads_.keep_banner_hidden = !lib_ads_.keep_banner_hidden;
        keep.set_label(keep_hidden_label(lib_ads_));
    };
}

void DebugPanel::add_video_buttons() {
    add_button("Load video", [this] { lib_ads_.preload_video(); });
    const Weak<PushButton> show = add_button(video_label(false), [this] {
        // The label changes only with events, so readiness is asked again at the press.
        if (lib_ads_.check_is_video_ready(video_placement)) lib_ads_.show_video();
    });
    add_button("Is video ready", [this] {
        platform().log.print(
            fmt::format("VIDEO READY: {}", lib_ads_.check_is_video_ready(video_placement)));
    });

    // The core owns the listener, so a video's outcome is told even when the panel has gone.
    platform().events.listen<RewardedVideoEvent>(
        lib_ads_, [&lib_ads = lib_ads_, show](const RewardedVideoEvent& event) {
            on_video_event(lib_ads, show, event);
        });
}

void DebugPanel::add_state_buttons() {
    State& state = lib_ads_.state;
    add_button("Change scene", [this] { lib_ads_.change_scene("change_scene"); });
    add_button("Reset times", [&state] {
        // An epoch date makes the last ad look long past, so the pause between ads is over at
        // once. `was_tried_before` stays as it is.
        state.spacing.global_last_ad_shown = {};
        state.data.shows.clear();
    });
    add_button("Print roadmap", [&state] {
        for (const AdUnit unit : all_units) {
            state.print("{} road map:{}", name_of(unit), describe(state.road_map[unit]));
        }
    });
}

}  // namespace zarvelo::ads
