/*
 * Serves interstitials, skippable videos and rewarded videos, each loaded by the unit id in
 * `hook.sid`. The names cross over: the adapter's `load_video` and `show_video` deal in skippable
 * videos, whereas the plugin's methods of those names deal in rewarded ones. Because skippable
 * videos are reported as interstitials, the interstitial rows of the table serve both kinds.
 */
#pragma once

#include "lib_ads/adapters/adapter.hpp"

namespace zarvelo::ads {

/// It reports a skippable video as an "interstitial".
class MobvistaPlugin : public AdPlugin {
public:
    static constexpr std::string_view name = "plugin.morvik.lib_ads.mobvista";

    virtual void init(const Id& app, const Id& app_key, bool gdpr_consent, bool gdpr_request) = 0;
    virtual void load_interstitial(const Id& unit) = 0;
    virtual void show_interstitial() = 0;
    virtual void load_skippable_video(const Id& unit) = 0;
    virtual void show_skippable_video() = 0;
    virtual void load_video(const Id& unit) = 0;
    virtual bool is_video_loaded(const Id& unit) = 0;
    virtual void show_video(const Id& tid, const Id& unit) = 0;
};

class Mobvista : public PluginAdapter<MobvistaPlugin> {
public:
    Mobvista(Core& core, LibAdsUtils& utils)
        : PluginAdapter(core, utils,
                        {.key = "mobvista",
                         .event_name = "MobvistaEvent",
                         .types = {interstitial, interstitial_video, rewarded_video},
                         .table = table,
                         .dump_name = "MOBVISTA NATIVE",
                         .announces_readiness_check = false}) {}

    void load_interstitial(const Hook& hook) override {
        // The dereference relies on `begin` refusing a hook that lacks the id it is given.
        if (begin(op::load_interstitial, hook.sid)) plugin->load_interstitial(*hook.sid);
    }
    void load_video(const Hook& hook) override {
        if (begin(op::load_video, hook.sid)) plugin->load_skippable_video(*hook.sid);
    }
    void show_video(const Hook&) override { show_video(); }
    /// True when there was a plugin to ask.
    bool show_video() {
        if (begin(op::show_video)) plugin->show_skippable_video();
        // This is still true when `begin` refused, so it does not tell whether a video appeared.
        return plugin != nullptr;
    }
    void load_rewarded_video(const Hook& hook) override {
        if (begin(op::load_rewarded_video, hook.sid)) plugin->load_video(*hook.sid);
    }
    void show_rewarded_video(const Hook& hook) override {
        // Showing needs `tid` as well as the unit. Neither is given to `begin`, so both are tested
        // here before they are dereferenced.
        if (!begin(op::show_rewarded_video) || !hook.tid || !hook.sid) return;
        if (is_rewarded_video_ready(hook)) plugin->show_video(*hook.tid, *hook.sid);
    }

private:
    static constexpr auto table = table_of(row::interstitials(), row::videos);

    void start_network(InitParams& params) override {
        const Id& app_key = settings().accounts.mobvista;
        // The key comes from the settings and the app id from the parameters; if either is
        // lacking, the plugin is left uninitialised.
        if (!plugin || !params.pid || app_key.empty()) return;
        plugin->init(*params.pid, app_key, lib_ads_utils.gdpr_consent, lib_ads_utils.gdpr_request);
    }
    bool video_ready(const Hook& hook) override {
        // Readiness belongs to one unit, so a hook without `sid` counts as not ready.
        return plugin && hook.sid && plugin->is_video_loaded(*hook.sid);
    }
};

}  // namespace zarvelo::ads
