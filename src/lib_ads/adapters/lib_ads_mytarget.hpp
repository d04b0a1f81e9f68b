/*
 * Adds interstitials and rewarded videos to the banner handling of `OptionalBannersAdapter`, which
 * here takes a banner's id from `hook.sid`. Loading names a unit and showing does not. The network
 * is started with the consent flags alone, without an app id.
 */
#pragma once

#include "lib_ads/adapters/optional_banners.hpp"

namespace zarvelo::ads {

class MytargetPlugin : public OptionalBannersPlugin {
public:
    static constexpr std::string_view name = "plugin.morvik.lib_ads.mytarget";

    virtual void init(bool gdpr_consent, bool gdpr_request) = 0;
    virtual void load_interstitial(const Id& unit) = 0;
    virtual void show_interstitial() = 0;
    virtual void load_video(const Id& unit) = 0;
    virtual void show_video() = 0;
};

class Mytarget : public OptionalBannersAdapter<MytargetPlugin, &Hook::sid> {
public:
    Mytarget(Core& core, LibAdsUtils& utils)
        : OptionalBannersAdapter(core, utils,
                                 {.key = "mytarget",
                                  .event_name = "MyTargetEvent",
                                  .types = {banner, interstitial, rewarded_video},
                                  .table = table}) {}

    void load_interstitial(const Hook& hook) override {
        if (begin(op::load_interstitial, hook.sid)) plugin->load_interstitial(*hook.sid);
    }
    void load_rewarded_video(const Hook& hook) override {
        if (begin(op::load_rewarded_video, hook.sid)) plugin->load_video(*hook.sid);
    }
    void show_rewarded_video(const Hook&) override {
        if (!begin(op::show_rewarded_video)) return;
        // The plugin cannot be asked whether a video is loaded, so the inherited flag decides.
        // `exchange` reads and clears it in one step: if it was true this call shows, and a second
        // call finds false and does nothing until the flag is set again.
        if (std::exchange(rewarded_video_preloaded, false)) plugin->show_video();
    }

private:
    static constexpr auto table = table_of(row::interstitials(), row::banners, row::videos);

    void start_network(InitParams&) override {
        if (plugin) plugin->init(lib_ads_utils.gdpr_consent, lib_ads_utils.gdpr_request);
    }
};

}  // namespace zarvelo::ads
