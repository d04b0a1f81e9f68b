/*
 * Runs the ad core from start to restart. init checks that ads may run, obtains the advertising
 * id, then loads or downloads a configuration; both ways end in on_settings_updated, which builds
 * the road maps, connects the replies and sets the preload timers. From then on a timer asks a
 * unit to preload, and the network's reply goes back to that unit's object. A long suspension
 * stops the timers, puts banner and panel away and goes through init again.
 */
#include "lib_ads/lib_ads_v2.hpp"

#include "core/core.hpp"
#include "lib_ads/lib_ads_v2/debug_panel.hpp"

namespace zarvelo {
namespace {

using Result = LibAdsV2Event::Result;
using Info = LibAdsV2Event::Info;

constexpr Seconds start_delay = 5s;

/// A longer time away from the game starts the core afresh.
Seconds longest_suspend(const Settings& settings) {
    // In a release build, 59 minutes away changes nothing, while 61 minutes leads to a fresh
    // start.
    return settings.debug ? 10min : 1h;
}

}  // namespace

LibAds::LibAds(Core& core, ProviderModules modules)
    : state(core, std::move(modules), [this](AdUnit unit) { preload(unit); }) {
    response_listener_ = state.events().listen<AdsResponse>(
        *this, [this](const AdReply& reply) { state.dump("ads_response", reply); });
}

void LibAds::autoinit() {
    autoinit_timer_ = state.core.platform.timers.after(*this, start_delay, [this] {
        listen_to_system();
        init();
    });
}

void LibAds::init() {
    if (const auto reason = reason_not_to_start()) {
        if (reason == Info::is_simulator) {
            state.core.platform.log.print(
                "WARNING: LIB_ADS NOT AVAILABLE ON SIMULATOR! EXITING ...");
        }
        // Listeners learn the reason here, as a refused start gives no other sign to the game.
        state.events().dispatch(LibAdsV2Event{Result::ads_disabled, reason});
    } else if (state.initialized) {
        state.print("lib_ads already initialized");
    } else {
        // Set before the id is asked for, because that may take seconds, and a second init in the
        // meantime must not begin another start.
        state.initialized = true;
        advertising_id_.obtain([this] { start_core(); });
    }
}

std::optional<Info> LibAds::reason_not_to_start() const {
    // The video unit decides for the whole core: if it is not served, init goes no further for the
    // other units either.
    if (!state.serves(AdUnit::video)) return Info::ads_disabled;
    const bool simulator_will_do = skip_simulator_check_ || state.providers.simulated();
    if (state.core.platform.device.simulator && !simulator_will_do) return Info::is_simulator;
    if (!state.settings().ads_provider_mode) return Info::no_provider_mode;
    return std::nullopt;
}

void LibAds::start_core() {
    // An early `init` is about to cancel the start timer, which would have done this.
    listen_to_system();
    // Counts as if an ad had just been shown, so the spacing between ads also applies to the first
    // one. It also gives the resume check a starting point.
    last_suspended_ = state.spacing.global_last_ad_shown = state.now();
    cancel_all_timers();
    // Stays empty until a valid configuration has been applied, when on_settings_updated fills it
    // again.
    state.can_serve_ads.reset();

    state.data = ads::load_data_file(state.core);
    source_.load_settings();
    if (source_.should_update_settings()) {
        get_remote_settings();
    } else {
        on_settings_updated();
    }
}

void LibAds::get_remote_settings() {
    source_.get_remote_settings([this] { on_settings_updated(); });
}

void LibAds::on_settings_updated() {
    // An invalid configuration changes nothing: road maps, listeners and timers stay as they were.
    if (!source_.settings().valid()) return;
    state.spacing.min_time_between_ads = source_.settings().tba.value_or(ads::Spacing::usual);
    // Must come before the next two steps, which read the road maps that it builds.
    parse_settings();
    listen_to_replies();
    if (!state.road_map[AdUnit::banner].empty()) banners_.show_border();

    // Whatever time init_providers returns is added to the preload times: with a spread of 4
    // seconds, a unit due after 10 is asked for after 14.
    const Seconds init_spread = state.serves(AdUnit::video) ? state.providers.init_providers() : 0s;
    state.can_serve_ads.emplace();
    for (const AdUnit unit : ads::all_units) {
        state.PRELOAD_AFTER_TIME[unit] += init_spread;
        state.set_preload_timer(unit, state.PRELOAD_AFTER_TIME[unit]);
    }
    state.events().dispatch(LibAdsV2Event{Result::initialized});
}

// Dereferences the hooks, so it may run only after the validity check in on_settings_updated.
void LibAds::parse_settings() {
    const Settings& build = state.settings();
    const ads::Configuration& configuration = source_.settings();
    state.is_eu = state.lib_ads_utils.gdpr_request = configuration.is_eu;
    // Without showAds the names are emptied, which in turn disables the interstitials on the next
    // line.
    state.hook_names = build.showAds ? configuration.hook_names : ads::HookNames{};
    state.interstitials_disabled = state.hook_names.empty();

    const std::vector<Hook> hooks = ads::surviving_hooks(
        *configuration.hooks,
        {.providers =
             ads::provider_map(build.ads_provider_mode, build.targetPlatform, state.provider_table),
         .banners = build.showAds && !build.banners_disabled,
         .interstitials = !state.interstitials_disabled,
         .rewarded_videos = state.serves(AdUnit::video),
         .others = build.showAds});
    // Network parameters and road maps come from the same filtered hooks, so a hook that was
    // dropped adds to neither.
    state.providers.replace(ads::init_params_of(hooks));
    for (const AdUnit unit : ads::all_units) state.road_map[unit] = ads::make_road_map(hooks, unit);
}

template <class Event>
void LibAds::pass_replies(AdUnit unit, auto& receiver) {
    // The old listener goes first, so applying a configuration twice does not deliver a reply
    // twice. A unit whose road map is now empty is left without one. The receiver is held by
    // reference, which works because the unit objects are declared before these handles and so
    // outlive them.
    reply_listeners_[unit].cancel();
    if (state.road_map[unit].empty()) return;
    reply_listeners_[unit] =
        state.events().listen<Event>(*this, [this, unit, &receiver](const AdReply& reply) {
            state.dump(name_of(unit), reply);
            receiver.on_reply(reply);
        });
}

void LibAds::listen_to_replies() {
    pass_replies<BannerEvent>(AdUnit::banner, banners_);
    pass_replies<InterstitialEvent>(AdUnit::interstitial, interstitials_);
    pass_replies<VideoEvent>(AdUnit::video, videos_);
    pass_replies<PanelEvent>(AdUnit::panel, panels_);
}

void LibAds::preload(AdUnit unit) {
    switch (unit) {
    // With keep, a timed preload does not bring back a banner that the game has hidden.
    case AdUnit::banner: show_banner({.keep = true}); break;
    case AdUnit::interstitial: preload_interstitial(); break;
    case AdUnit::video: preload_video(); break;
    case AdUnit::panel: preload_panel(); break;
    }
}

void LibAds::show_admob_banner(bool show) {
    if (show) {
        show_banner();
    } else {
        hide_banner();
    }
}

void LibAds::listen_to_system() {
    // Both autoinit and start_core call this, and a second listener would handle each event twice.
    if (system_listener_.running()) return;
    system_listener_ = state.events().listen<SystemEvent>(
        *this, [this](const SystemEvent& event) { on_system_event(event); });
}

void LibAds::on_system_event(const SystemEvent& event) {
    using Type = SystemEvent::Type;
    state.providers.onSystemEvent(event);

    if (event.type == Type::exit) cancel_all_timers();
    if (event.type == Type::suspend) last_suspended_ = state.now();
    // last_suspended_ is set at suspend and at the start of the core. The comparison is strict, so
    // exactly one hour away does not restart a release build.
    if (event.type == Type::resume && state.serves(AdUnit::video) &&
        state.now() - last_suspended_ > longest_suspend(state.settings())) {
        state.print("back after a long time: starting afresh");
        cancel_all_timers();
        // Here keep leaves keep_banner_hidden alone, so a banner hidden by the game stays hidden
        // after the restart.
        hide_banner({.destroy = true, .keep = true});
        hide_panel({.keep = true});
        // Without this, init would stop at its "already initialized" branch.
        state.initialized = false;
        init();
    }
}

void LibAds::cancel_all_timers() {
    autoinit_timer_.cancel();
    advertising_id_.cancel();
    state.providers.cancel_init_timers();
    for (const AdUnit unit : ads::all_units) state.set_preload_timer(unit, std::nullopt);
}

Group& LibAds::test(double x, double y) {
    return placed(state.core.platform.stage.content().add<ads::DebugPanel>(*this),
                  {.x = x, .y = y});
}

void LibAds::set_debug_params(const AdDebugParams& params) {
    if (!state.settings().debug) return;
    // Copies only the parameters that were given, so the others keep their present values.
    const auto take = [](auto& value, const auto& given) {
        if (given) value = *given;
    };
    take(source_.url, params.download_settings_url);
    take(source_.downloads_disabled, params.get_remote_settings_disabled);
    take(skip_simulator_check_, params.skip_simulator_check);
    take(state.PRELOAD_AFTER_TIME[AdUnit::interstitial], params.interstitial_preload_after_time);
    take(state.PRELOAD_AFTER_TIME[AdUnit::video], params.video_preload_after_time);
    take(state.spacing.min_time_between_ads, params.min_time_between_ads);
    take(interstitials_.change_scene_max_counter, params.change_scene_max_counter);
}

}  // namespace zarvelo
