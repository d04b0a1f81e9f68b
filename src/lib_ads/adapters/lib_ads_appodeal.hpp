#pragma once

#include "lib_ads/adapters/adapter.hpp"

namespace zarvelo::ads {

/// The network's own plugin, not the maker's. Its types of ad are "banner", "interstitial" and
/// "rewardedVideo", and only a banner has an alignment.
class AppodealPlugin {
public:
    static constexpr std::string_view name = "plugin.appodeal";

    struct Options {
        Id appKey;
        bool testMode = false;
        bool autoCacheAds = true;
        std::optional<std::vector<std::string>> supportedAdTypes;
    };
    struct Event {
        std::string type, phase;
        std::optional<std::string> response, data;
    };
    using Listener = std::function<void(const Event&)>;

    virtual ~AppodealPlugin() = default;
    virtual void init(Listener listener, const Options& options) = 0;
    virtual bool isLoaded(std::string_view type, std::optional<YAlign> yAlign) = 0;
    virtual void show(std::string_view type, std::optional<YAlign> yAlign) = 0;
    virtual void hide(std::string_view type) = 0;
};

/// The network loads ads by itself, so a load is answered at once with what it has in stock.
class Appodeal : public PluginAdapter<AppodealPlugin> {
public:
    Appodeal(Core& core, LibAdsUtils& utils);

    void load_interstitial(const Hook&) override;
    void show_interstitial(const Hook&) override;
    void load_banner(const Hook& hook) override;
    void show_banner(const Hook& hook) override;
    void hide_banner(const Hook&) override;
    void load_rewarded_video(const Hook&) override;
    void show_rewarded_video(const Hook&) override;
    void on_adsRequest(const AppodealPlugin::Event& event);

private:
    bool set_up(InitParams& params) override;
    bool video_ready(const Hook&) override;
    bool loaded(std::string_view type, std::optional<YAlign> yAlign = {});
    void show_if_loaded(std::string_view type);
};

}  // namespace zarvelo::ads
