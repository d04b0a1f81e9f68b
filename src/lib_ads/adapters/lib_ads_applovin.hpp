/*
 * Connects the ad core to AppLovin through a plugin that serves interstitials and rewarded videos.
 * Starting passes on the consent flags first and the test mode second. Each load or show asks
 * begin() before it touches the plugin, and events come back through the table. Whether a video is
 * ready is asked of the plugin directly and does not wait for a callback.
 */
#pragma once

#include "lib_ads/adapters/adapter.hpp"

namespace zarvelo::ads {

class ApplovinPlugin : public AdPlugin {
public:
    static constexpr std::string_view name = "plugin.morvik.lib_ads.applovin";

    virtual void init(bool gdpr_consent, bool gdpr_request) = 0;
    virtual void set_test_mode(bool test) = 0;
    virtual void load_interstitial(const std::optional<Id>& zone) = 0;
    virtual void show_interstitial() = 0;
    virtual void load_video(const std::optional<Id>& zone) = 0;
    virtual bool is_video_loaded() = 0;
    virtual void show_video() = 0;
};

class Applovin : public PluginAdapter<ApplovinPlugin> {
public:
    Applovin(Core& core, LibAdsUtils& utils)
        : PluginAdapter(core, utils,
                        {.key = "applovin",
                         .event_name = "ApplovinEvent",
                         .types = {interstitial, rewarded_video},
                         .table = table,
                         .hears_system_events = false,
                         .announces_readiness_check = false}) {}

    void load_interstitial(const Hook& hook) override {
        // The sid is handed over as the optional it is, so a hook without one still loads, with an
        // empty zone.
        if (begin(op::load_interstitial)) plugin->load_interstitial(hook.sid);
    }
    void load_rewarded_video(const Hook& hook) override {
        if (begin(op::load_rewarded_video)) plugin->load_video(hook.sid);
    }
    void show_rewarded_video(const Hook& hook) override {
        if (!begin(op::show_rewarded_video)) return;
        if (is_rewarded_video_ready(hook)) return plugin->show_video();
        print("Rewarded not ready");
    }

private:
    // A cancelled video ends playback with false, which sets it apart from one that was watched to
    // the end.
    static constexpr auto table = table_of(
        row::interstitials("displayed"), row::video_basics, row::video_error, row::video_clicked,
        Translation{"rewardedVideo", "show_video_cancelled", "rewarded_cancelled", as<VideoEvent>,
                    AdAction::playback_ended, false});

    void start_network(InitParams&) override {
        if (!plugin) return;
        plugin->init(lib_ads_utils.gdpr_consent, lib_ads_utils.gdpr_request);
        plugin->set_test_mode(settings().ads_test_mode);
    }
    // The test for a plugin comes first, so without one the answer is false and nothing is
    // dereferenced.
    bool video_ready(const Hook&) override { return plugin && plugin->is_video_loaded(); }
};

}  // namespace zarvelo::ads
