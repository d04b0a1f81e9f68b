/*
 * Adapts the Appodeal plugin, which reports through one listener instead of a named event. That
 * listener, on_adsRequest(), logs each event and sends it through translate() with the table.
 * Loads do not start any loading: they ask loaded() what is in stock and reply at once. Shows go
 * through the same check, which also covers a missing plugin.
 */
#include "lib_ads/adapters/lib_ads_appodeal.hpp"

#include <nlohmann/json.hpp>

#include "core/utils/general.hpp"

namespace zarvelo::ads {
namespace {

// The rows for loaded and failed ads are only logged, because the load methods have already
// replied from the stock. The on() calls match the words of this plugin, such as "failed" where
// other adapters hear "noads".
constexpr std::array table{
    row::interstitial_loaded.only_logged(),
    row::interstitial_noads.on("failed").only_logged(),
    row::interstitial_opened.on("displayed"),
    row::interstitial_closed,
    row::interstitial_clicked,
    row::video_loaded.only_logged(),
    row::video_noads.on("failed").only_logged(),
    row::video_started.on("playbackBegan"),
    row::video_finished.on("playbackEnded").carrying(row::data),
    row::video_clicked,
    row::banner_loaded.only_logged(),
    row::banner_noads.on("failed").only_logged(),
    row::banner_clicked,
};

// Turns the set into the plugin's own words, in a fixed order. A set of rewarded_video and banner
// gives "banner", "rewardedVideo".
std::vector<std::string> supported_types(const InitParams& params) {
    std::vector<std::string> types;
    if (params.types.contains(AdType::banner)) types.emplace_back("banner");
    if (params.types.contains(AdType::interstitial)) types.emplace_back("interstitial");
    if (params.types.contains(AdType::rewarded_video)) types.emplace_back("rewardedVideo");
    return types;
}

}  // namespace

Appodeal::Appodeal(Core& core, LibAdsUtils& utils)
    : PluginAdapter(core, utils,
                    {.key = "appodeal",
                     .types = {banner, interstitial, rewarded_video},
                     .table = table,
                     .stores = Stores::all,
                     .hears_system_events = false,
                     .announces_readiness_check = false}) {}

bool Appodeal::set_up(InitParams& params) {
    // A missing pid is no failure: the method still returns true, but the plugin is never
    // initialised.
    if (!params.pid) return true;
    log("init");
    const auto types = supported_types(params);
    dump("supported ad types:", types);

    AppodealPlugin::Options options{.appKey = *params.pid, .testMode = settings().ads_test_mode};
    // With no types the option stays unset, which differs from passing an empty list.
    if (!types.empty()) options.supportedAdTypes = types;
    const auto listener = [this](const AppodealPlugin::Event& event) { on_adsRequest(event); };
    if (plugin) plugin->init(while_alive(listener), options);
    return true;
}

// True only when there is a plugin, so callers may dereference plugin after a true answer. Without
// yAlign the question is put for no particular alignment.
bool Appodeal::loaded(std::string_view type, std::optional<YAlign> yAlign) {
    return plugin && plugin->isLoaded(type, yAlign);
}

void Appodeal::show_if_loaded(std::string_view type) {
    if (loaded(type)) return plugin->show(type, std::nullopt);
    print("{} not available", type);
}

void Appodeal::load_interstitial(const Hook&) {
    announce(op::load_interstitial);
    reply(AdUnit::interstitial, AdAction::preload, loaded("interstitial"));
}

void Appodeal::show_interstitial(const Hook&) {
    announce(op::show_interstitial);
    show_if_loaded("interstitial");
}

void Appodeal::load_banner(const Hook& hook) {
    announce(op::load_banner);
    // Asks for the alignment of this hook, while show_banner() below asks again without one before
    // it shows.
    const bool in_stock = loaded("banner", alignment(hook));
    if (in_stock) {
        // A banner in stock is shown during the load, before the reply goes out. The reply
        // therefore reports a show and not a preload, with false when there was nothing to show.
        show_banner(hook);
    } else {
        print("banner not available - load");
    }
    reply(AdUnit::banner, AdAction::show, in_stock);
}

void Appodeal::show_banner(const Hook& hook) {
    announce(op::show_banner);
    if (loaded("banner")) return plugin->show("banner", alignment(hook));
    print("banner not available - show");
}

void Appodeal::hide_banner(const Hook&) {
    if (begin(op::hide_banner)) plugin->hide("banner");
}

void Appodeal::load_rewarded_video(const Hook&) {
    announce(op::load_rewarded_video);
    reply(AdUnit::video, AdAction::preload, loaded("rewardedVideo"));
}

void Appodeal::show_rewarded_video(const Hook&) {
    announce(op::show_rewarded_video);
    show_if_loaded("rewardedVideo");
}

bool Appodeal::video_ready(const Hook&) {
    return loaded("rewardedVideo");
}

void Appodeal::on_adsRequest(const AppodealPlugin::Event& event) {
    nlohmann::json fields{{"type", event.type}, {"phase", event.phase}};
    // Only fields that the event really has are added, so an absent response or data does not
    // appear in the log as an empty value.
    if (event.response) fields["response"] = *event.response;
    if (event.data) fields["data"] = *event.data;
    print("{:-<38}", "");
    utils::print_r(core, fields, "APPODEAL ADS EVENT:");
    print("{:-<38}", "");

    // The phase of the plugin takes the place of the status by which the table's rows are chosen.
    translate(
        {.type = event.type, .status = event.phase, .info = event.response, .data = event.data});
}

}  // namespace zarvelo::ads
