/*
 * Drives a network that is started with one app id and needs no id for loading. `set_up` hands the
 * plugin that id and the consent flags, then begins listening for events, which the table
 * translates. Interstitial loads are reported by such events, while `load_rewarded_video` asks
 * what is in stock and replies at once. Both show methods ask the plugin first and do nothing when
 * it has no ad.
 */
#pragma once

#include "lib_ads/adapters/adapter.hpp"

namespace zarvelo::ads {

class IronsourcePlugin : public AdPlugin {
public:
    static constexpr std::string_view name = "plugin.morvik.lib_ads.ironsource";

    virtual void init(const Id& app_key, bool gdpr_consent, bool gdpr_request) = 0;
    virtual void load_interstitial() = 0;
    virtual bool is_interstitial_loaded() = 0;
    virtual void show_interstitial(const std::optional<Id>& placement) = 0;
    virtual bool is_video_loaded() = 0;
    virtual void show_video(const std::optional<Id>& placement) = 0;
};

class Ironsource : public PluginAdapter<IronsourcePlugin> {
public:
    Ironsource(Core& core, LibAdsUtils& utils)
        : PluginAdapter(core, utils,
                        {.key = "ironsource",
                         .event_name = "IronsourceEvent",
                         .types = {interstitial, rewarded_video},
                         .table = table,
                         .announces_readiness_check = false}) {}

    void show_interstitial(const Hook& hook) override {
        if (!begin(op::show_interstitial)) return;
        // `hook.sid` is passed on as an optional, so a hook without a placement still reaches the
        // plugin.
        if (plugin->is_interstitial_loaded()) plugin->show_interstitial(hook.sid);
    }
    /// The network loads videos by itself, so the answer is what it has in stock.
    void load_rewarded_video(const Hook& hook) override {
        if (!begin(op::load_rewarded_video)) return;
        const bool ready = is_rewarded_video_ready(hook);
        log(ready ? "rewarded_loaded" : "rewarded_noads");
        // The table has no loaded or noads row for videos, so this reply and the log line before
        // it take their place.
        reply(AdUnit::video, AdAction::preload, ready);
    }
    void show_rewarded_video(const Hook& hook) override {
        if (!begin(op::show_rewarded_video)) return;
        if (is_rewarded_video_ready(hook)) plugin->show_video(hook.sid);
    }

private:
    static constexpr auto table =
        table_of(row::interstitials(), row::video_started.on("opened"), row::video_finished,
                 row::video_error, row::video_aborted, row::video_clicked);

    bool set_up(InitParams& params) override {
        log("init");
        // Without a plugin or an app id nothing is initialised and `listen` is not reached.
        if (!plugin || !params.pid) return false;
        plugin->init(*params.pid, lib_ads_utils.gdpr_consent, lib_ads_utils.gdpr_request);
        listen();
        return true;
    }
    bool video_ready(const Hook&) override { return plugin && plugin->is_video_loaded(); }
};

}  // namespace zarvelo::ads
