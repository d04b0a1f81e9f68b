/*
 * Runs interstitials, skippable videos and rewarded videos for a network that takes no id at its
 * start. The placement is named by `hook.pid` in every load and show, not by `hook.sid`. The
 * adapter's `load_video` and `show_video` handle the skippable kind, whose events arrive as
 * interstitial ones and match those rows of the table.
 */
#pragma once

#include "lib_ads/adapters/adapter.hpp"

namespace zarvelo::ads {

/// It reports a skippable video as an "interstitial".
class SuperawesomePlugin : public AdPlugin {
public:
    static constexpr std::string_view name = "plugin.morvik.lib_ads.superawesome";

    virtual void init() = 0;
    virtual void set_test_mode(bool test) = 0;
    // It has an empty body so that a plugin without a parental gate need not implement it.
    virtual void set_parental_gate_mode(bool) {}
    virtual void load_interstitial(const Id& placement) = 0;
    virtual void show_interstitial(const Id& placement) = 0;
    virtual void load_skippable_video(const Id& placement) = 0;
    virtual void show_skippable_video(const Id& placement) = 0;
    virtual void load_video(const Id& placement) = 0;
    virtual bool is_video_loaded(const Id& placement) = 0;
    virtual void show_video(const Id& placement) = 0;
};

class Superawesome : public PluginAdapter<SuperawesomePlugin> {
public:
    Superawesome(Core& core, LibAdsUtils& utils)
        : PluginAdapter(core, utils,
                        {.key = "superawesome",
                         .event_name = "SuperawesomeEvent",
                         .types = {interstitial, interstitial_video, rewarded_video},
                         .table = table,
                         .hears_system_events = false,
                         .announces_readiness_check = false}) {}

    void load_interstitial(const Hook& hook) override {
        if (begin(op::load_interstitial, hook.pid)) plugin->load_interstitial(*hook.pid);
    }
    void show_interstitial(const Hook& hook) override {
        if (begin(op::show_interstitial, hook.pid)) plugin->show_interstitial(*hook.pid);
    }
    void load_video(const Hook& hook) override {
        // The operation announced is the one for an interstitial video, which keeps it apart from
        // the rewarded load below.
        if (begin(op::load_interstitial_video, hook.pid)) plugin->load_skippable_video(*hook.pid);
    }
    void show_video(const Hook& hook) override {
        if (begin(op::show_interstitial_video, hook.pid)) plugin->show_skippable_video(*hook.pid);
    }
    void load_rewarded_video(const Hook& hook) override {
        if (begin(op::load_rewarded_video, hook.pid)) plugin->load_video(*hook.pid);
    }
    void show_rewarded_video(const Hook& hook) override {
        if (!begin(op::show_rewarded_video, hook.pid)) return;
        // `video_ready` is asked directly, and a placement that is not ready is printed rather
        // than passed over in silence.
        if (video_ready(hook)) return plugin->show_video(*hook.pid);
        print("Rewarded not ready {}", *hook.pid);
    }

private:
    // An interstitial that appears is matched by "displayed" instead of "opened", yet is still
    // logged as "interstitial_displayed". The video rows are joined singly because there is none
    // here for an aborted video.
    static constexpr auto table = table_of(row::interstitials("displayed"), row::video_basics,
                                           row::video_error, row::video_clicked);

    void start_network(InitParams&) override {
        if (!plugin) return;
        plugin->init();
        plugin->set_test_mode(settings().ads_test_mode);
        // The gate is only ever switched on: when the setting is off the plugin is not told, and
        // keeps whatever mode it has. Test mode, in contrast, is passed on as true or as false.
        if (settings().parental_gate) plugin->set_parental_gate_mode(true);
    }
    bool video_ready(const Hook& hook) override {
        return plugin && hook.pid && plugin->is_video_loaded(*hook.pid);
    }
};

}  // namespace zarvelo::ads
