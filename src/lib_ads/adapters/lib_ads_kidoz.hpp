/*
 * Connects a network whose plugin is started with two ids and then loads and shows without naming
 * a placement. `set_up` starts it and begins listening, and the table turns its events, several of
 * them in words of its own, into analytics actions and events for the ad core. A rewarded video is
 * shown only after the plugin says that it has one.
 */
#pragma once

#include "lib_ads/adapters/adapter.hpp"

namespace zarvelo::ads {

class KidozPlugin : public AdPlugin {
public:
    static constexpr std::string_view name = "plugin.morvik.lib_ads.kidoz";

    virtual void init(const Id& pid, const Id& sid) = 0;
    virtual void load_interstitial() = 0;
    virtual void show_interstitial() = 0;
    virtual void load_video() = 0;
    virtual bool is_video_loaded() = 0;
    virtual void show_video() = 0;
};

/// Cannot be asked for banners or panels, but passes on what the network reports of its own.
class Kidoz : public PluginAdapter<KidozPlugin> {
public:
    Kidoz(Core& core, LibAdsUtils& utils)
        : PluginAdapter(core, utils,
                        {.key = "kidoz",
                         .event_name = "KidozEvent",
                         .types = {interstitial, rewarded_video},
                         .table = table,
                         .checks_origin = false,
                         .hears_system_events = false,
                         .announces_readiness_check = false}) {}

    void show_rewarded_video(const Hook&) override { show_rewarded_video(); }
    /// True when it showed one.
    bool show_rewarded_video() {
        // `begin` has to come first, because the right-hand side dereferences the plugin and
        // relies on `begin` having refused when there is none.
        if (!begin(op::show_rewarded_video) || !plugin->is_video_loaded()) return false;
        plugin->show_video();
        return true;
    }

private:
    // Here "rewardedVideo" with "reward" is logged as "rewarded_finished" and sent as
    // `playback_ended` with true, while "closed" is sent as a separate action with no success
    // value. A failed interstitial carries nothing, where the common row would carry `info`.
    // Panels have no common rows, so theirs are spelled out.
    static constexpr auto table = std::to_array<Translation>({
        row::interstitial_loaded,
        row::interstitial_noads.on("failed").carrying(row::nothing),
        row::interstitial_opened.on("displayed"),
        row::interstitial_closed,
        row::banner_loaded,
        row::banner_noads.on("failed"),
        {"panelView", "loaded", "panel_loaded", as<PanelEvent>, AdAction::preload, true},
        {"panelView", "failed", "panel_noads", as<PanelEvent>, AdAction::preload, false},
        {"panelView", "displayed", "panel_displayed", as<PanelEvent>, AdAction::displayed},
        {"panelView", "closed", "panel_closed", as<PanelEvent>, AdAction::closed},
        row::video_loaded,
        row::video_noads.on("failed"),
        row::video_started.on("displayed"),
        row::video_finished.on("reward"),
        {"rewardedVideo", "closed", "rewarded_closed", as<VideoEvent>, AdAction::closed},
    });

    bool set_up(InitParams& params) override {
        // What comes of the start is not looked at: listening begins and true is returned either
        // way.
        start_with_both_ids(params);
        listen();
        return true;
    }
    bool video_ready(const Hook&) override { return plugin && plugin->is_video_loaded(); }
};

}  // namespace zarvelo::ads
