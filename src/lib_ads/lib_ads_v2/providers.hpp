#pragma once

#include "core/debug_printer.hpp"
#include "lib_ads/provider_library.hpp"

namespace zarvelo {
class SimulatedAds;
}

namespace zarvelo::ads {

/// The providers of the applied configuration, and their libraries.
class Providers : public Owner {
public:
    Providers(Core& core, const DebugPrinter& print, LibAdsUtils& lib_ads_utils,
              SimulatedAds& simulated_ads, ProviderModules modules);

    /// Whether simulated libraries take the networks' place.
    bool simulated() const;

    /// Makes these the providers, none of them initialized yet.
    void replace(const std::map<std::string, InitParams>& init_params);
    /// Initializes them a second apart, and answers how long that takes.
    Seconds init_providers();
    void cancel_init_timers();

    /// The library of a hook's provider, or null. `ready` is null too until it is initialized.
    ProviderLibrary* library(const Hook& hook) const;
    ProviderLibrary* ready(const Hook& hook) const;
    /// Whether the hook's provider is ready, and has ads of the hook's type.
    bool offers(const Hook& hook) const;

    /// Each calls the operation that goes with the hook's type, if the provider `offers` it. The
    /// hook is a copy, since a reply from within the call may replace its road map.
    void load(Hook hook) const;
    void show(Hook hook) const;
    void onSystemEvent(const SystemEvent& event) const;

private:
    struct Provider {
        ProviderLibrary* lib = nullptr;
        InitParams init_params;
        bool initialized = false;
        Handle init_timer;
    };

    ProviderLibrary* load_library(const std::string& key);

    Core& core_;
    const DebugPrinter& print_;
    LibAdsUtils& lib_ads_utils_;
    SimulatedAds& simulated_ads_;
    ProviderModules modules_;
    /// A library outlasts the configurations that name it.
    std::map<std::string, std::unique_ptr<ProviderLibrary>> libraries_;
    std::map<std::string, Provider> providers_data_;
};

}  // namespace zarvelo::ads
