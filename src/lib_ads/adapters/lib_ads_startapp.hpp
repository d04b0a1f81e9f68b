/*
 * Connects an Android network that is given an app id once, at the start, and no ids afterwards.
 * Banners differ from each other only in their alignment, and whether a rewarded video is ready is
 * asked of the plugin itself. The event table joins the common rows unchanged, so the plugin has
 * to report in the common words.
 */
#pragma once

#include "lib_ads/adapters/adapter.hpp"

namespace zarvelo::ads {

class StartappPlugin : public AdPlugin {
public:
    static constexpr std::string_view name = "plugin.morvik.lib_ads.startapp";

    virtual void init(const Id& app) = 0;
    virtual void load_interstitial() = 0;
    virtual void show_interstitial() = 0;
    virtual void load_banner(YAlign alignment) = 0;
    virtual void show_banner() = 0;
    virtual void hide_banner() = 0;
    virtual void load_video() = 0;
    virtual bool is_video_loaded() = 0;
    virtual void show_video() = 0;
};

class Startapp : public PluginAdapter<StartappPlugin> {
public:
    Startapp(Core& core, LibAdsUtils& utils)
        : PluginAdapter(core, utils,
                        {.key = "startapp",
                         .event_name = "StartAppEvent",
                         .types = {banner, interstitial, rewarded_video},
                         .table = table,
                         .stores = Stores::android}) {}

    void load_banner(const Hook& hook) override {
        // The hook is used for its alignment alone; a banner needs no id here.
        if (begin(op::load_banner)) plugin->load_banner(alignment(hook));
    }
    void show_rewarded_video(const Hook& hook) override {
        if (begin(op::show_rewarded_video) && is_rewarded_video_ready(hook)) plugin->show_video();
    }

private:
    static constexpr auto table = table_of(row::interstitials(), row::banners, row::videos);

    void start_network(InitParams& params) override {
        // Without an app id the plugin is not initialised, and nothing is reported from here.
        if (plugin && params.pid) plugin->init(*params.pid);
    }
    bool video_ready(const Hook&) override { return plugin && plugin->is_video_loaded(); }
};

}  // namespace zarvelo::ads
