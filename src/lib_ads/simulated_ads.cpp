/*
 * Plays the part of ad networks with timers and a fake screen. A load goes through `preload`,
 * which after a delay updates `ready_` and sends the reply; a show goes through
 * `new_simulated_ad`, which puts up the screen and learns of its end in `finish`. The libraries
 * made for the providers work on one `SimulatedAds` object and so share `ready_`. In the
 * standalone mode, marked by `loaded_`, `finish` also dispatches the closing events itself and
 * preloads the next ad.
 */
#include "lib_ads/simulated_ads.hpp"

#include "core/core.hpp"
#include "lib_ads/lib_ads_config.hpp"
#include "lib_ads/simulated_ad_screen.hpp"

namespace zarvelo {
namespace {

using enum AdType;

// Forwards loads and shows to the shared `SimulatedAds` under the name of one provider. It holds
// references to that object and to its printer, so it must not outlive them. Banners and panels
// are not offered.
class SimulatedLibrary : public ProviderLibrary {
public:
    SimulatedLibrary(SimulatedAds& ads, const DebugPrinter& print, std::string provider)
        : ProviderLibrary({interstitial, interstitial_video, rewarded_video}),
          ads_(ads),
          print_(print),
          provider_(std::move(provider)) {}

    void init(InitParams&) override { trace("init"); }
    void load_interstitial(const Hook&) override { load("load_interstitial", interstitial); }
    void show_interstitial(const Hook&) override { show("show_interstitial", interstitial); }
    void load_video(const Hook&) override { load("load_video", interstitial_video); }
    void show_video(const Hook&) override { show("show_video", interstitial_video); }
    void load_rewarded_video(const Hook&) override { load("load_rewarded_video", rewarded_video); }
    void show_rewarded_video(const Hook&) override { show("show_rewarded_video", rewarded_video); }
    bool is_rewarded_video_ready(const Hook&) override {
        trace("is_rewarded_video_ready");
        // Readiness is kept by type, so a load for one provider makes this true for the others as
        // well.
        return ads_.ready(rewarded_video);
    }

private:
    void trace(const char* operation) const {
        print_("lib_ads_simulated_plugin.{}() [{}]", operation, provider_);
    }
    void load(const char* operation, AdType type) {
        trace(operation);
        ads_.preload(type, provider_);
    }
    void show(const char* operation, AdType type) {
        trace(operation);
        ads_.new_simulated_ad(type, provider_);
    }

    SimulatedAds& ads_;
    const DebugPrinter& print_;
    std::string provider_;
};

}  // namespace

std::unique_ptr<ProviderLibrary> SimulatedAds::get_lib_ads_simulated_plugin(std::string provider) {
    if (provider == ads::house_ads_key) {
        print_("keep original library for provider: {0} (lib_ads.lib_ads_{0})", provider);
        return nullptr;
    }
    if (provider.empty()) provider = "SimulatedAds";
    print_("load simulated ads library for provider: {}", provider);
    return std::make_unique<SimulatedLibrary>(*this, print_, std::move(provider));
}

bool SimulatedAds::load_simulated_ads(bool force, bool enable) {
    // Tested before `force`, which therefore cannot switch the mode on without debug settings.
    if (!core_.morvik_settings.debug) {
        core_.platform.log.print("SIMULATED ADS NOT ALLOWED IN PRODUCTION MODE");
        return false;
    }
    if (!core_.platform.device.simulator && !force) {
        print_("SIMULATED ADS DISABLED");
        return false;
    }

    print_("LOAD SIMULATED ADS: {}", enable);
    // A request for the state already in force changes nothing, but still counts as accepted.
    if (enable == loaded_) {
        print_("simulated ads {} loaded", loaded_ ? "already" : "not");
    } else {
        set_standalone(enable);
    }
    return true;
}

void SimulatedAds::set_standalone(bool on) {
    // This flag is the switch, which `State::ad_unit_enabled` reads through `loaded()`; the loop
    // below only prints.
    loaded_ = on;
    for (const char* operation : {"is_video_ready", "ad_unit_enabled", "show_video"}) {
        print_("{} lib_ads.{}()", on ? "override" : "restore", operation);
    }
    if (!on) return;
    ready_.erase(rewarded_video);
    ready_.erase(interstitial);
    preload(rewarded_video);
}

void SimulatedAds::preload(AdType type, const std::optional<std::string>& provider, bool success,
                           Millis delay) {
    // The capture copies `provider`, because the caller's string may be gone when the timer fires.
    core_.platform.timers.after(*this, delay, [=, this] {
        // Erased first, so that a failed load also withdraws an earlier success.
        ready_.erase(type);
        if (success) ready_.insert(type);
        if (type == rewarded_video) {
            core_.platform.events.dispatch(
                RewardedVideoEvent{AdAction::preload, success, provider});
        }
        reply(type, {provider.value_or(""), AdAction::preload, success});
    });
}

void SimulatedAds::new_simulated_ad(AdType type, const std::optional<std::string>& provider) {
    core_.platform.stage.content().add<SimulatedAdScreen>(
        core_, type, provider, [this, type](bool success) { finish(type, success); });
    reply(type, {provider.value_or(""), AdAction::displayed});
    ready_.erase(type);
}

void SimulatedAds::finish(AdType type, bool success) {
    Events& events = core_.platform.events;
    // Closing an interstitial sends a reply in either mode, and `success` plays no part in it. The
    // end of a rewarded video sends one message only: the event itself in the standalone mode, a
    // reply otherwise.
    if (type != rewarded_video) {
        reply(type, {.action = AdAction::closed});
        if (!loaded_) return;
        events.dispatch(InterstitialClose{});
        preload(interstitial);
    } else if (loaded_) {
        events.dispatch(RewardedVideoEvent{AdAction::playback_ended, success});
        preload(rewarded_video);
    } else {
        reply(type, {.action = AdAction::playback_ended, .success = success});
    }
}

void SimulatedAds::reply(AdType type, AdReply reply) {
    // Both interstitial types answer under one unit, which matches `ads::unit_of`.
    const AdUnit unit = type == rewarded_video ? AdUnit::video : AdUnit::interstitial;
    send_reply(core_.platform.events, unit, std::move(reply));
}

}  // namespace zarvelo
