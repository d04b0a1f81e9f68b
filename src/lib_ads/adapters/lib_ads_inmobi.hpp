/*
 * Connects the ad core to InMobi for banners, interstitials and rewarded videos. The account comes
 * from the settings, while each load, show and readiness check names its placement by the pid of
 * the hook. The base class is given that same member, &Hook::pid, as a template argument. Events
 * are translated through the table.
 */
#pragma once

#include "lib_ads/adapters/optional_banners.hpp"

namespace zarvelo::ads {

class InmobiPlugin : public OptionalBannersPlugin {
public:
    static constexpr std::string_view name = "plugin.morvik.lib_ads.inmobi";

    /// `gdpr_request` is 1 or 0.
    virtual void init(const Id& account, bool gdpr_consent, int gdpr_request) = 0;
    virtual void load_interstitial(const Id& placement) = 0;
    virtual void show_interstitial(const Id& placement) = 0;
    virtual void load_video(const Id& placement) = 0;
    virtual bool is_video_loaded(const Id& placement) = 0;
    virtual void show_video(const Id& placement) = 0;
};

class Inmobi : public OptionalBannersAdapter<InmobiPlugin, &Hook::pid> {
public:
    Inmobi(Core& core, LibAdsUtils& utils)
        : OptionalBannersAdapter(core, utils,
                                 {.key = "inmobi",
                                  .event_name = "InMobiEvent",
                                  .types = {banner, interstitial, rewarded_video},
                                  .table = table,
                                  .announces_readiness_check = false}) {}

    void load_interstitial(const Hook& hook) override {
        if (begin(op::load_interstitial, hook.pid)) plugin->load_interstitial(*hook.pid);
    }
    void show_interstitial(const Hook& hook) override {
        // begin() is not given the pid here, so it is tested separately before it is dereferenced.
        // A hook without one shows nothing.
        if (begin(op::show_interstitial) && hook.pid) plugin->show_interstitial(*hook.pid);
    }
    void load_rewarded_video(const Hook& hook) override {
        if (begin(op::load_rewarded_video, hook.pid)) plugin->load_video(*hook.pid);
    }
    void show_rewarded_video(const Hook& hook) override {
        if (!begin(op::show_rewarded_video) || !hook.pid) return;
        // Readiness is asked for the same placement that is then shown, so a video loaded for
        // another pid does not count.
        if (is_rewarded_video_ready(hook)) plugin->show_video(*hook.pid);
    }

private:
    static constexpr auto table = table_of(row::interstitials(), row::banners, row::videos);

    void start_network(InitParams&) override {
        const Id& account = settings().accounts.inmobi;
        // The plugin takes this flag as a number, while the consent stays a bool.
        const int gdpr = lib_ads_utils.gdpr_request ? 1 : 0;
        print("gdpr: {}", gdpr);
        // An empty account in the settings leaves the network unstarted, though the line above is
        // still logged.
        if (plugin && !account.empty()) plugin->init(account, lib_ads_utils.gdpr_consent, gdpr);
    }
    bool video_ready(const Hook& hook) override {
        // Tested from left to right, so a missing plugin or pid gives false before either is
        // dereferenced.
        return plugin && hook.pid && plugin->is_video_loaded(*hook.pid);
    }
};

}  // namespace zarvelo::ads
