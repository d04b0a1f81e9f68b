#pragma once

#include <functional>
#include <memory>

#include "lib_ads/events.hpp"
#include "lib_ads/hook.hpp"
#include "platform/loop/events.hpp"

namespace zarvelo {

struct Core;
class LibAdsUtils;

/// One source of ads, as the ad core sees it: a network's adapter, the house ads or simulated ads.
/// It names the types of ad that it offers and overrides their operations. It never calls the core:
/// outcomes are reply events.
class ProviderLibrary : public Owner {
public:
    virtual ~ProviderLibrary() = default;

    bool offers(AdType type) const { return types_.contains(type); }

    /// Comes again with every configuration that the core applies. The record is the provider's
    /// own, and keeps what the provider made of it.
    virtual void init(InitParams&) {}
    virtual void onSystemEvent(const SystemEvent&) {}

    virtual void load_interstitial(const Hook&) {}
    virtual void show_interstitial(const Hook&) {}

    /// For `AdType::interstitial_video`.
    virtual void load_video(const Hook&) {}
    virtual void show_video(const Hook&) {}

    /// Loading a banner shows it; the core never needs `show_banner`.
    virtual void load_banner(const Hook&) {}
    virtual void show_banner(const Hook&) {}
    virtual void hide_banner(const Hook&) {}
    virtual void destroy_banner(const Hook& hook) { hide_banner(hook); }

    virtual void load_rewarded_video(const Hook&) {}
    virtual void show_rewarded_video(const Hook&) {}
    virtual bool is_rewarded_video_ready(const Hook&) { return false; }

    virtual void load_panel(const Hook&) {}
    virtual void show_panel(const Hook&) {}
    virtual void hide_panel(const Hook&) {}

protected:
    explicit ProviderLibrary(std::set<AdType> types) : types_(std::move(types)) {}

private:
    std::set<AdType> types_;
};

/// Loads a provider's module. The core does so once, when a configuration first names the provider
/// and after the advertising id is known, and keeps the module for the rest of the run.
using ProviderLoader = std::function<std::unique_ptr<ProviderLibrary>(Core&, LibAdsUtils&)>;

/// The modules that the program carries, by provider key.
using ProviderModules = std::map<std::string, ProviderLoader, std::less<>>;

/// The usual loader: `{"admob", load_provider<Admob>}`.
template <std::derived_from<ProviderLibrary> T>
std::unique_ptr<ProviderLibrary> load_provider(Core& core, LibAdsUtils& lib_ads_utils) {
    return std::make_unique<T>(core, lib_ads_utils);
}

}  // namespace zarvelo
