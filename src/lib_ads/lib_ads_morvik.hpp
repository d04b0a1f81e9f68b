#pragma once

#include "core/debug_printer.hpp"
#include "lib_ads/lib_ads_morvik/creative.hpp"
#include "lib_ads/provider_library.hpp"

namespace zarvelo {

/// The maker's own full-screen adverts, which the game fetches and draws itself.
class HouseAds : public ProviderLibrary {
public:
    HouseAds(Core& core, LibAdsUtils& lib_ads_utils);

    const house_ads::AdServer ad_server;

    void init(InitParams& params) override;
    void load_interstitial(const Hook& hook) override;
    /// Without a ready creative nothing happens, and no reply is sent.
    void show_interstitial(const Hook& hook) override;
    /// Also sends the answer as a reply.
    bool is_interstitial_loaded();

private:
    /// Answers what went wrong, if anything did.
    std::optional<std::string> start();
    void check_referrer();
    void on_adsRequest(const MorvikAdsEvent& event);
    bool ready() const { return interstitial_ && interstitial_->is_ready(); }
    void reply(AdReply reply);
    void log(std::string action) const;

    Core& core_;
    LibAdsUtils& lib_ads_utils_;
    const DebugPrinter print_;
    bool initialized_ = false;
    /// Made by the first load, whose app id it keeps for the rest of the run.
    std::optional<house_ads::Creative> interstitial_;
};

}  // namespace zarvelo
