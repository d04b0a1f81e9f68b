/*
 * Runs Chartboost interstitials through the plugin or the library behind morvikLib_, and rewarded
 * videos through the plugin alone. isLoaded() hides which backend answers, and show_interstitial()
 * builds on it. Where the plugin offers no videos, a load is answered with an event made up here.
 * Pause, resume and exit reach the library only while follows_app() holds.
 */
#include "lib_ads/adapters/lib_ads_chartboost.hpp"

#include "core/core.hpp"

namespace zarvelo::ads {
namespace {

// The configuration and the made-up "noads" event share these two names, so that the event looks
// like one of the network's own.
constexpr const char* key = "chartboost";
constexpr const char* event_name = "ChartboostEvent";

constexpr auto table = table_of(
    row::interstitial_loaded, row::interstitial_noads.carrying(row::nothing),
    row::interstitial_opened, row::interstitial_closed, row::interstitial_clicked, row::videos);

}  // namespace

Chartboost::Chartboost(Core& core, LibAdsUtils& utils)
    : PluginAdapter(core, utils,
                    {.key = key,
                     .event_name = event_name,
                     .types = {interstitial, rewarded_video},
                     .table = table,
                     .announces_readiness_check = false}) {}

bool Chartboost::set_up(InitParams& params) {
    start_with_both_ids(params);
    listen();
    return true;
}

void Chartboost::load_interstitial(const Hook&) {
    if (begin(op::load_interstitial)) plugin->load();
    if (morvikLib_) morvikLib_->Chartboost("load");
}

// The plugin has precedence, and the library is asked only when there is none. With neither
// backend the answer is false.
bool Chartboost::isLoaded() {
    return plugin ? plugin->isLoaded() : morvikLib_ && morvikLib_->Chartboost("isLoaded");
}

bool Chartboost::show_interstitial() {
    log(op::show_interstitial.analytics);
    // Asked once and kept, so that the log, the show and the returned value agree.
    const bool loaded = isLoaded();
    print("show_interstitial {}", loaded);
    if (loaded && plugin) plugin->show();
    if (loaded && morvikLib_) morvikLib_->Chartboost("show");
    return loaded;
}

void Chartboost::load_rewarded_video(const Hook&) {
    announce(op::load_rewarded_video);
    if (plugin_offers(Extra::load_video)) return plugin->load_video();
    // In the network's name, so that the ad core moves on to its next hook.
    core.platform.events.dispatch(NativeAdEvent{event_name, key, "rewardedVideo", "noads"});
}

void Chartboost::show_rewarded_video(const Hook& hook) {
    announce(op::show_rewarded_video);
    // plugin_offers() comes first, because the plugin's default show_video() does nothing.
    if (plugin_offers(Extra::show_video) && is_rewarded_video_ready(hook)) plugin->show_video();
}

void Chartboost::on_pause(bool paused) {
    if (!follows_app()) return;
    print("pause_chartboost {}", paused);
    if (morvikLib_) morvikLib_->Chartboost(paused ? "on_pause" : "on_resume");
}

void Chartboost::on_destroy() {
    if (!follows_app()) return;
    print("destroy chartboost");
    if (morvikLib_) morvikLib_->Chartboost("destroy");
}

void Chartboost::follow_app(SystemEvent::Type type) {
    if (type == SystemEvent::Type::exit) on_destroy();
    if (type == SystemEvent::Type::suspend) on_pause(true);
    // False means resume, which on_pause() passes on as "on_resume".
    if (type == SystemEvent::Type::resume) on_pause(false);
}

}  // namespace zarvelo::ads
