#pragma once

#include "lib_ads/adapters/adapter.hpp"

namespace zarvelo::ads {

class ChartboostPlugin : public AdPlugin {
public:
    static constexpr std::string_view name = "plugin.morvik.lib_ads.chartboost";

    virtual void init(const Id& app, const Id& signature) = 0;
    virtual void load() = 0;
    virtual bool isLoaded() = 0;
    virtual void show() = 0;
    virtual void load_video() {}
    virtual bool is_video_loaded() { return false; }
    virtual void show_video() {}
};

/// Goes through its plugin or, on Windows, through the maker's library, which has no videos.
class Chartboost : public PluginAdapter<ChartboostPlugin> {
public:
    Chartboost(Core& core, LibAdsUtils& utils);

    void load_interstitial(const Hook&) override;
    bool isLoaded();
    void show_interstitial(const Hook&) override { show_interstitial(); }
    /// False when none is loaded.
    bool show_interstitial();

    void load_rewarded_video(const Hook&) override;
    void show_rewarded_video(const Hook& hook) override;

    /// Only the Windows library needs to be told.
    void on_pause(bool paused = false);
    void on_destroy();

private:
    bool set_up(InitParams& params) override;
    bool video_ready(const Hook&) override { return plugin && plugin->is_video_loaded(); }
    void follow_app(SystemEvent::Type type) override;
    /// The plugin, and any backend on iOS, follows the app by itself.
    bool follows_app() const { return !plugin && !on_itunes(); }

    MorvikLib* const morvikLib_ = windows_library();
};

}  // namespace zarvelo::ads
