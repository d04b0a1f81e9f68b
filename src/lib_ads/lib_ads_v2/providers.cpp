/*
 * Maps each provider key to a library and routes loads and shows to it by ad type. `replace` fills
 * the table, init_providers then starts the libraries by timer, and only after that do `ready` and
 * `offers` let a hook through. Libraries are owned apart from the table, which holds plain
 * pointers to them.
 */
#include "lib_ads/lib_ads_v2/providers.hpp"

#include "core/core.hpp"
#include "lib_ads/simulated_ads.hpp"

namespace zarvelo::ads {

Providers::Providers(Core& core, const DebugPrinter& print, LibAdsUtils& lib_ads_utils,
                     SimulatedAds& simulated_ads, ProviderModules modules)
    : core_(core),
      print_(print),
      lib_ads_utils_(lib_ads_utils),
      simulated_ads_(simulated_ads),
      modules_(std::move(modules)) {}

bool Providers::simulated() const {
    return core_.morvik_settings.debug && core_.morvik_settings.force_simulated_ads;
}

// Each entry starts uninitialized, even if its library is reused, so `init` runs again with the
// new parameters.
void Providers::replace(const std::map<std::string, InitParams>& init_params) {
    providers_data_.clear();
    for (const auto& [key, params] : init_params) {
        Provider& provider = providers_data_[key];
        provider.init_params = params;
        provider.lib = load_library(key);
    }
}

// A library made earlier is returned as it is. Otherwise a simulated one is tried first, then the
// build's module. If neither exists the slot stays empty, and a later call tries again.
ProviderLibrary* Providers::load_library(const std::string& key) {
    auto& library = libraries_[key];
    if (!library && simulated()) library = simulated_ads_.get_lib_ads_simulated_plugin(key);
    if (!library && modules_.contains(key)) library = modules_[key](core_, lib_ads_utils_);
    if (library) print_("loaded provider library: lib_ads.lib_ads_{}", key);
    return library.get();
}

Seconds Providers::init_providers() {
    // Without this, a second call could leave two timers to initialize the same provider.
    cancel_init_timers();
    std::optional<Seconds> delay;
    for (auto& [key, provider] : providers_data_) {
        if (provider.initialized) continue;
        if (!provider.lib) {
            print_("provider initialization failed: {}", key);
            continue;
        }
        // Only providers that get a timer take up a second. Three of them start at 0, 1 and 2 s,
        // and the answer is 2 s; with none it is 0 s.
        delay = delay ? *delay + 1s : 0s;
        // A std::map does not move its entries, so the reference holds until `replace` clears the
        // table.
        provider.init_timer = core_.platform.timers.after(*this, *delay, [&provider] {
            provider.lib->init(provider.init_params);
            // Set after `init` returns, so during that call `ready` still answers null.
            provider.initialized = true;
        });
    }
    return delay.value_or(0s);
}

void Providers::cancel_init_timers() {
    for (auto& [key, provider] : providers_data_) provider.init_timer.cancel();
}

ProviderLibrary* Providers::library(const Hook& hook) const {
    const auto entry = providers_data_.find(hook.p);
    return entry == providers_data_.end() ? nullptr : entry->second.lib;
}

ProviderLibrary* Providers::ready(const Hook& hook) const {
    ProviderLibrary* lib = library(hook);
    // `at` cannot throw here, as a library was found under the same key.
    return lib && providers_data_.at(hook.p).initialized ? lib : nullptr;
}

bool Providers::offers(const Hook& hook) const {
    const ProviderLibrary* lib = ready(hook);
    return lib && lib->offers(hook.ty);
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the copy outlives the call
void Providers::load(Hook hook) const {
    // Passing this check also means that the library is not null, which the dereference below
    // relies on.
    if (!offers(hook)) return;
    print_("loading from provider: {}", hook.p);
    ProviderLibrary& lib = *library(hook);
    switch (hook.ty) {
    case AdType::interstitial: return lib.load_interstitial(hook);
    case AdType::interstitial_video: return lib.load_video(hook);
    case AdType::banner: return lib.load_banner(hook);
    case AdType::rewarded_video: return lib.load_rewarded_video(hook);
    case AdType::panel: return lib.load_panel(hook);
    case AdType::unknown: return;
    }
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the copy outlives the call
void Providers::show(Hook hook) const {
    if (!offers(hook)) return;
    print_("showing from provider: {}", hook.p);
    ProviderLibrary& lib = *library(hook);
    switch (hook.ty) {
    case AdType::interstitial: return lib.show_interstitial(hook);
    case AdType::interstitial_video: return lib.show_video(hook);
    case AdType::banner: return lib.show_banner(hook);
    case AdType::rewarded_video: return lib.show_rewarded_video(hook);
    case AdType::panel: return lib.show_panel(hook);
    case AdType::unknown: return;
    }
}

void Providers::onSystemEvent(const SystemEvent& event) const {
    for (const auto& [key, provider] : providers_data_) {
        // Libraries get system events even before they are initialized.
        if (provider.lib) provider.lib->onSystemEvent(event);
    }
}

}  // namespace zarvelo::ads
