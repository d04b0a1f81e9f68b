/*
 * Handles skippable and rewarded videos, both named by the placement in `hook.sid`. The debug mode
 * is set on construction, before `set_up` passes the game id, test mode and consent and starts
 * listening. Each show first asks the plugin whether that very placement is loaded. Skippable
 * videos come back as interstitial events, so the table has interstitial rows although plain
 * interstitials are not among the types.
 */
#pragma once

#include "lib_ads/adapters/adapter.hpp"

namespace zarvelo::ads {

/// It reports a skippable video as an "interstitial".
class UnityadsPlugin {
public:
    static constexpr std::string_view name = "plugin.morvik.lib_ads.unityads";

    // This contract does not derive from `AdPlugin`, so it declares its own virtual destructor and
    // a `SetDebugMode` that takes two flags instead of one.
    virtual ~UnityadsPlugin() = default;
    virtual void SetDebugMode(bool debug, bool api_debug) = 0;
    virtual void init(const Id& game, bool test, bool gdpr_consent, bool gdpr_request) = 0;
    virtual void load_skippable_video(const Id& placement) = 0;
    virtual bool is_skippable_video_loaded(const Id& placement) = 0;
    virtual void show_skippable_video(const Id& placement) = 0;
    virtual void load_video(const Id& placement) = 0;
    virtual bool is_video_loaded(const Id& placement) = 0;
    virtual void show_video(const Id& placement) = 0;
};

class Unityads : public PluginAdapter<UnityadsPlugin> {
public:
    Unityads(Core& core, LibAdsUtils& utils)
        : PluginAdapter(core, utils,
                        {.key = "unityads",
                         .event_name = "UnityAdsEvent",
                         .types = {interstitial_video, rewarded_video},
                         .table = table,
                         .dump_name = "UNITY",
                         .hears_system_events = false,
                         .announces_readiness_check = false}) {
        if (plugin) plugin->SetDebugMode(settings().debug, api_debug);
    }

    void load_video(const Hook& hook) override {
        // `begin` is not given the id, so the hook is tested for one separately before the
        // dereference.
        if (begin(op::load_interstitial_video) && hook.sid) plugin->load_skippable_video(*hook.sid);
    }
    void show_video(const Hook& hook) override {
        if (!begin(op::show_interstitial_video) || !hook.sid) return;
        if (plugin->is_skippable_video_loaded(*hook.sid)) plugin->show_skippable_video(*hook.sid);
    }
    void load_rewarded_video(const Hook& hook) override {
        if (begin(op::load_rewarded_video) && hook.sid) plugin->load_video(*hook.sid);
    }
    void show_rewarded_video(const Hook& hook) override { show_rewarded_video(hook.sid); }
    /// True when it showed one.
    bool show_rewarded_video(const std::optional<Id>& placement) {
        // A hook holding nothing but the placement is built for the question. `video_ready` says
        // false when the placement is empty, which is what allows the dereference below.
        if (!begin(op::show_rewarded_video) || !video_ready({.sid = placement})) return false;
        plugin->show_video(*placement);
        return true;
    }

private:
    static constexpr bool api_debug = false;
    // The network says "displayed" for the common "opened" and "finished" for "closed". So
    // "interstitial" with "finished" is logged as "interstitial_closed" and sent as `closed`.
    static constexpr auto table =
        table_of(row::interstitial_loaded, row::interstitial_noads.carrying(row::nothing),
                 row::interstitial_opened.on("displayed"), row::interstitial_closed.on("finished"),
                 row::video_basics, row::video_aborted);

    bool set_up(InitParams& params) override {
        // A missing game id fails the set-up, but a missing plugin does not: that returns true
        // below, with nothing initialised and no listening.
        if (!params.pid) return false;
        log("init");
        if (!plugin) return true;
        plugin->init(*params.pid, settings().ads_test_mode, lib_ads_utils.gdpr_consent,
                     lib_ads_utils.gdpr_request);
        listen();
        return true;
    }
    void notice(const NativeAdEvent& event) override {
        // The two known types pass silently; an event of another type is printed as having no
        // placement type yet.
        if (event.type == "interstitial" || event.type == "rewardedVideo") return;
        print("placement type not set yet: no load or show was called");
    }
    bool video_ready(const Hook& hook) override {
        return plugin && hook.sid && plugin->is_video_loaded(*hook.sid);
    }
};

}  // namespace zarvelo::ads
