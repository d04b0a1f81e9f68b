#pragma once

#include "core/debug_printer.hpp"
#include "lib_ads/provider_library.hpp"

namespace zarvelo {

/// Fake networks and fake ads, so that a debug build can run the ad layer where no network can.
class SimulatedAds : public Owner {
public:
    explicit SimulatedAds(Core& core) : core_(core) {}

    /// A library whose every load succeeds. Null for a provider that keeps its real one.
    std::unique_ptr<ProviderLibrary> get_lib_ads_simulated_plugin(std::string provider);

    /// Switches the standalone mode, in which the ad core has fake rewarded videos even if it shows
    /// no adverts. Outside the simulator it takes `force`. False when it is refused.
    bool load_simulated_ads(bool force = false, bool enable = true);
    bool loaded() const { return loaded_; }

    /// Answers as a network would.
    void preload(AdType type, const std::optional<std::string>& provider = std::nullopt,
                 bool success = true, Millis delay = 2s);
    /// One answer for all providers.
    bool ready(AdType type) const { return ready_.contains(type); }
    void new_simulated_ad(AdType type, const std::optional<std::string>& provider = std::nullopt);

private:
    void set_standalone(bool on);
    void finish(AdType type, bool success);
    void reply(AdType type, AdReply reply);

    Core& core_;
    DebugPrinter print_{core_, "SIMULATED_ADS"};
    bool loaded_ = false;
    std::set<AdType> ready_;
};

}  // namespace zarvelo
