/*
 * Declares the one interface through which Fyber ads are run and the adapter that uses it.
 * Starting takes an app id and a token, and later calls carry no placement. The adapter may own an
 * implementation of the interface itself.
 */
#pragma once

#include "lib_ads/adapters/adapter.hpp"

namespace zarvelo::ads {

class FyberPlugin : public AdPlugin {
public:
    static constexpr std::string_view name = "plugin.morvik.lib_ads.fyber";

    virtual void init(const Id& app, const Id& security_token) = 0;
    virtual void load_interstitial() = 0;
    virtual void show_interstitial() = 0;
    virtual void load_banner(YAlign alignment, const std::string& orientation) = 0;
    virtual void show_banner() = 0;
    virtual void hide_banner() = 0;
    virtual void destroy_banner() = 0;
    virtual void load_video() = 0;
    virtual void show_video() = 0;
};

/// Has its plugin on Android. On iOS and Windows the maker's library takes that place.
class Fyber : public PluginAdapter<FyberPlugin> {
public:
    Fyber(Core& core, LibAdsUtils& utils);

    void load_banner(const Hook& hook) override;
    void destroy_banner(const Hook&) override;
    void show_rewarded_video(const Hook&) override;

private:
    bool set_up(InitParams& params) override;
    void follow_app(SystemEvent::Type type) override;

    // Set only when the constructor finds the library, and empty otherwise. The inherited plugin
    // pointer then refers to this object.
    std::unique_ptr<FyberPlugin> library_;
};

}  // namespace zarvelo::ads
