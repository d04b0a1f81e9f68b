/*
 * Connects the AdColony plugin to the shared adapter. Starting needs the app's id in pid and at
 * least one zone, taken from the list in sids or else from the text in sid. Each load then names
 * its zone in sid, and the app's id goes along if there is one. Showing an interstitial is left to
 * PluginAdapter, since it takes no arguments.
 */
#pragma once

#include "core/utils/general.hpp"
#include "lib_ads/adapters/adapter.hpp"

namespace zarvelo::ads {

class AdcolonyPlugin : public AdPlugin {
public:
    static constexpr std::string_view name = "plugin.morvik.lib_ads.adcolony";

    virtual void init(const Id& app, const Ids& zones, bool gdpr_consent, bool gdpr_request) = 0;
    virtual void set_test_mode(bool test) = 0;
    virtual void load_interstitial(const Id& zone, const std::optional<Id>& app) = 0;
    virtual void show_interstitial() = 0;
    virtual void load_video(const Id& zone, const std::optional<Id>& app) = 0;
    virtual bool is_video_loaded() = 0;
    virtual void show_video(const Id& zone) = 0;
};

class Adcolony : public PluginAdapter<AdcolonyPlugin> {
public:
    Adcolony(Core& core, LibAdsUtils& utils)
        : PluginAdapter(core, utils,
                        {.key = "adcolony",
                         .event_name = "AdColonyEvent",
                         .types = {interstitial, rewarded_video},
                         .table = table}) {}

    void set_test_mode(bool test) {
        if (begin({"set_test_mode"})) plugin->set_test_mode(test);
    }
    void load_interstitial(const Hook& hook) override {
        if (begin(op::load_interstitial, hook.sid)) plugin->load_interstitial(*hook.sid, hook.pid);
    }
    void load_rewarded_video(const Hook& hook) override {
        if (begin(op::load_rewarded_video, hook.sid)) plugin->load_video(*hook.sid, hook.pid);
    }
    void show_rewarded_video(const Hook& hook) override {
        // The zone is checked apart from begin, so a show without one is still printed and logged.
        if (!begin(op::show_rewarded_video) || !hook.sid) return;
        if (is_rewarded_video_ready(hook)) plugin->show_video(*hook.sid);
    }

private:
    static constexpr auto table = table_of(row::interstitials(), row::videos);

    void start_network(InitParams& params) override {
        if (!params.pid || (params.sids.empty() && !params.sid)) return;
        // A list in sids takes precedence over sid. The text is moved into the list in the
        // caller's own params, and sid is emptied.
        if (params.sids.empty()) {
            params.sids = zones_in(*params.sid);
            params.sid.reset();
        }
        dump("adcolony zones", params.sids);
        if (!plugin) return;
        plugin->init(*params.pid, params.sids, lib_ads_utils.gdpr_consent,
                     lib_ads_utils.gdpr_request);
        // On iTunes the mode isn't set here but in notice, once the network reports that its init
        // has succeeded. Elsewhere it is set both times.
        if (!on_itunes()) plugin->set_test_mode(settings().ads_test_mode);
    }
    Ids zones_in(std::string_view text) const {
        print("Convert zones to table");
        Ids zones = utils::split(text, ",");
        // Stray commas leave empty pieces: "a,,b," comes down to the zones "a" and "b".
        std::erase(zones, "");
        return zones;
    }
    void notice(const NativeAdEvent& event) override {
        const bool started = event.type == "init" && event.status == "success";
        if (started && plugin) plugin->set_test_mode(settings().ads_test_mode);
    }
    // The plugin is asked each time, so the flag that translate keeps plays no part in the answer.
    bool video_ready(const Hook&) override { return plugin && plugin->is_video_loaded(); }
};

}  // namespace zarvelo::ads
