/*
 * Connects the ad core to the Avocarrot plugin for Android, with banners, interstitials and
 * rewarded videos. The network is started with the test mode alone, and each load then brings its
 * own placement from the pid of the hook. Shows carry no placement, so they concern whatever the
 * plugin has loaded. Both interstitials and videos are checked for readiness before they are
 * shown.
 */
#pragma once

#include "lib_ads/adapters/adapter.hpp"

namespace zarvelo::ads {

class AvocarrotPlugin : public AdPlugin {
public:
    static constexpr std::string_view name = "plugin.morvik.lib_ads.avocarrot";

    virtual void init(bool test) = 0;
    virtual void load_interstitial(const Id& placement) = 0;
    virtual bool is_interstitial_ready() = 0;
    virtual void show_interstitial() = 0;
    virtual void load_banner(const Id& placement, YAlign alignment, const std::string& size) = 0;
    virtual void show_banner() = 0;
    virtual void hide_banner() = 0;
    virtual void load_video(const Id& placement) = 0;
    virtual bool is_video_ready() = 0;
    virtual void show_video() = 0;
};

class Avocarrot : public PluginAdapter<AvocarrotPlugin> {
public:
    Avocarrot(Core& core, LibAdsUtils& utils)
        : PluginAdapter(core, utils,
                        {.key = "avocarrot",
                         .event_name = "AvocarrotEvent",
                         .types = {banner, interstitial, rewarded_video},
                         .table = table,
                         .stores = Stores::android}) {}

    void load_interstitial(const Hook& hook) override {
        // The pid goes into begin() as well, because it is dereferenced right after a true answer.
        if (begin(op::load_interstitial, hook.pid)) plugin->load_interstitial(*hook.pid);
    }
    void show_interstitial(const Hook&) override {
        if (!begin(op::show_interstitial)) return;
        // An interstitial that is not ready is skipped without a log line or a reply from here.
        if (plugin->is_interstitial_ready()) plugin->show_interstitial();
    }
    void load_banner(const Hook& hook) override {
        if (!begin(op::load_banner, hook.pid)) return;
        plugin->load_banner(*hook.pid, alignment(hook), size_word(hook));
    }
    void load_rewarded_video(const Hook& hook) override {
        if (begin(op::load_rewarded_video, hook.pid)) plugin->load_video(*hook.pid);
    }
    void show_rewarded_video(const Hook& hook) override {
        // The order matters: readiness is asked only once begin() has agreed, and the plugin is
        // used only after both.
        if (begin(op::show_rewarded_video) && is_rewarded_video_ready(hook)) plugin->show_video();
    }

private:
    static constexpr auto table =
        table_of(row::interstitials("displayed"), row::banners, row::video_basics,
                 row::video_aborted, row::video_clicked);

    void start_network(InitParams&) override {
        if (plugin) plugin->init(settings().ads_test_mode);
    }
    // The hook plays no part, since the plugin answers for its videos as a whole. Without a plugin
    // the answer is false.
    bool video_ready(const Hook&) override { return plugin && plugin->is_video_ready(); }
};

}  // namespace zarvelo::ads
