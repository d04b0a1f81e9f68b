#pragma once

#include "lib_ads/adapters/adapter.hpp"

namespace zarvelo::ads {

class VunglePlugin : public AdPlugin {
public:
    static constexpr std::string_view name = "plugin.morvik.lib_ads.vungle";

    virtual void init(const Id& app, const Ids& placements, bool gdpr_consent, bool gdpr_request,
                      bool restrict_device_id) = 0;
    virtual void load_interstitial(const Id& placement) = 0;
    virtual bool is_interstitial_loaded(const Id& placement) = 0;
    virtual void show_interstitial(const Id& placement) = 0;
    virtual void load_video(const Id& placement) = 0;
    virtual bool is_video_loaded(const Id& placement) = 0;
    virtual void show_video(const Id& placement) = 0;
};

/// On iOS a load that has not been reported as done after a while is answered by asking the plugin.
class Vungle : public PluginAdapter<VunglePlugin> {
public:
    enum class Check { interstitial, rewardedVideo };

    Vungle(Core& core, LibAdsUtils& utils);

    void load_interstitial(const Hook& hook) override;
    void show_interstitial(const Hook& hook) override;
    void load_rewarded_video(const Hook& hook) override;
    void show_rewarded_video(const Hook& hook) override;

    /// Cancels the check of that type, and may start another. With no type, false cancels both.
    void set_loaded_check_timer(bool start, std::optional<Check> type = {},
                                const std::optional<Id>& placement = {});

private:
    void start_network(InitParams& params) override;
    bool video_ready(const Hook& hook) override;
    void notice(const NativeAdEvent& event) override;
    void follow_app(SystemEvent::Type type) override;
    void check(Check type, const Id& placement);

    std::map<Check, Handle> checks_;
};

}  // namespace zarvelo::ads
