#include "lib_ads/lib_ads_morvik.hpp"

#include <nlohmann/json.hpp>

#include "core/core.hpp"
#include "core/utils.hpp"
#include "lib_ads/lib_ads_config.hpp"
#include "lib_ads/lib_ads_morvik/cache.hpp"
#include "lib_ads/lib_ads_utils.hpp"

namespace zarvelo {
namespace {

using Status = MorvikAdsEvent::Status;

constexpr std::string_view referrer_marker = "qen_ref.json";

/// Nothing for what the ad core is not told.
std::optional<AdReply> translate(const MorvikAdsEvent& event) {
    switch (event.status) {
    case Status::loaded: return AdReply{.action = AdAction::preload, .success = true};
    case Status::noads:
        return AdReply{.action = AdAction::preload, .success = false, .info = event.extras.info};
    case Status::displayed: return AdReply{.action = AdAction::displayed};
    case Status::clicked: return AdReply{.action = AdAction::clicked};
    case Status::closed: return AdReply{.action = AdAction::closed};
    case Status::display_error:
    case Status::installed: break;
    }
    return std::nullopt;
}

/// In the form of any other network's event.
NativeAdEvent as_native(const MorvikAdsEvent& event) {
    return {event.name, event.provider, event.type, name_of(event.status), event.extras.info};
}

void dump(const Core& core, const MorvikAdsEvent& event) {
    Json fields = fields_of(as_native(event));
    if (event.request_id) fields["request_id"] = *event.request_id;
    if (event.extras.details) fields["details"] = *event.extras.details;
    if (event.extras.url) fields["url"] = *event.extras.url;
    utils::print_r(core, fields, "MORVIK ADS EVENT:");
}

}  // namespace

HouseAds::HouseAds(Core& core, LibAdsUtils& lib_ads_utils)
    : ProviderLibrary({AdType::interstitial}),
      ad_server(core, lib_ads_utils.ADID.value_or(core.morvik_settings.default_adid)),
      core_(core),
      lib_ads_utils_(lib_ads_utils),
      print_(core, "LIB_ADS_MORVIK") {}

void HouseAds::init(InitParams& params) {
    const auto info = initialized_ ? "Already inititalized" : start();
    print_("init: {}", info.value_or("done"));
    core_.platform.events.dispatch(LibAdsEvent{.success = initialized_,
                                               .ADID = ad_server.advertising_id,
                                               .AAID = ad_server.aaid,
                                               .AppId = params.pid,
                                               .info = info});
}

std::optional<std::string> HouseAds::start() {
    log("init");
    Files& files = core_.platform.files;
    const bool has_documents = files.has_folder(".");
    if (has_documents && !files.make_folder(house_ads::cache::folder)) {
        return "Cache directory error";
    }

    initialized_ = true;
    core_.platform.events.listen<MorvikAdsEvent>(
        *this, [this](const MorvikAdsEvent& event) { on_adsRequest(event); });
    check_referrer();
    if (!has_documents) return "Documents directory error";
    return std::nullopt;
}

/// Tells the server, once for each installation, that this product runs on this device.
void HouseAds::check_referrer() {
    const auto marker = utils::loadTable(core_, referrer_marker);
    if (marker && json::boolean(*marker, "checked").value_or(false)) return;

    core_.platform.network.get(*this, ad_server.referrer_url(), [this](const Reply& reply) {
        if (reply.ok() && house_ads::succeeded(json::parse(reply.body).value_or(Json()))) {
            utils::saveTable(core_, {{"checked", true}}, referrer_marker);
        } else {
            print_("referrer ping failed: {}", house_ads::outcome_of(reply));
        }
    });
}

void HouseAds::load_interstitial(const Hook& hook) {
    if (!initialized_) {
        return reply({.action = AdAction::preload, .success = false, .info = "not initialized"});
    }
    if (!hook.pid) return;

    log("interstitial_load");
    if (!interstitial_) interstitial_.emplace(core_, print_, ad_server, hook.pid);
    if (ready()) {
        reply({.action = AdAction::preload, .success = true, .info = "already loaded"});
    } else {
        interstitial_->load_creative(hook);
    }
}

void HouseAds::show_interstitial(const Hook&) {
    if (!ready()) return;
    log("interstitial_show");
    interstitial_->show_creative();
}

bool HouseAds::is_interstitial_loaded() {
    const bool loaded = ready();
    reply({.action = AdAction::is_loaded, .success = loaded});
    return loaded;
}

void HouseAds::on_adsRequest(const MorvikAdsEvent& event) {
    dump(core_, event);
    auto translated = translate(event);
    if (!translated) return;
    log(fmt::format("interstitial_{}", name_of(event.status)));
    translated->_event = as_native(event);
    reply(std::move(*translated));
}

void HouseAds::reply(AdReply reply) {
    reply.provider = ads::house_ads_key;
    send_reply(core_.platform.events, AdUnit::interstitial, std::move(reply));
}

void HouseAds::log(std::string action) const {
    lib_ads_utils_.log({"ads_morvik", std::move(action)});
}

}  // namespace zarvelo
