/*
 * Loads and shows interstitials and rewarded videos by the placement in `hook.sid`, and on iOS
 * guards each load with a timer. A load starts the timer for its type, and a "loaded" event
 * cancels it through `notice`. If it runs out, `check` asks the plugin and replies with what it
 * says. The app's exit cancels whatever is pending.
 */
#include "lib_ads/adapters/lib_ads_vungle.hpp"

#include "core/core.hpp"

namespace zarvelo::ads {
namespace {

constexpr auto table = table_of(row::interstitials(), row::videos);
// A load at second 0 with no "loaded" event is checked at second 15; an event at second 4 cancels
// that check.
constexpr Seconds check_delay = 15s;

}  // namespace

Vungle::Vungle(Core& core, LibAdsUtils& utils)
    : PluginAdapter(core, utils,
                    {.key = "vungle",
                     .event_name = "VungleEvent",
                     .types = {interstitial, rewarded_video},
                     .table = table}) {}

void Vungle::start_network(InitParams& params) {
    // The placements are dumped before the test, so they can be seen even when the start is given
    // up for want of ids.
    dump("vungle placements", params.sids);
    if (!plugin || !params.pid || params.sids.empty()) return;
    // A value in the parameters wins, even an explicit false; the default applies when none is
    // given.
    plugin->init(*params.pid, params.sids, lib_ads_utils.gdpr_consent, lib_ads_utils.gdpr_request,
                 params.restrict_device_id.value_or(LibAdsUtils::vungle_restrict_device_id));
}

void Vungle::load_interstitial(const Hook& hook) {
    if (!begin(op::load_interstitial) || !hook.sid) return;
    // The timer is set before the load, so that a "loaded" event sent during the call finds a
    // check to cancel.
    if (on_itunes()) set_loaded_check_timer(true, Check::interstitial, hook.sid);
    plugin->load_interstitial(*hook.sid);
}

void Vungle::show_interstitial(const Hook& hook) {
    if (begin(op::show_interstitial) && hook.sid) plugin->show_interstitial(*hook.sid);
}

void Vungle::load_rewarded_video(const Hook& hook) {
    if (!begin(op::load_rewarded_video) || !hook.sid) return;
    if (on_itunes()) set_loaded_check_timer(true, Check::rewardedVideo, hook.sid);
    plugin->load_video(*hook.sid);
}

void Vungle::show_rewarded_video(const Hook& hook) {
    if (!begin(op::show_rewarded_video) || !hook.sid) return;
    if (is_rewarded_video_ready(hook)) plugin->show_video(*hook.sid);
}

bool Vungle::video_ready(const Hook& hook) {
    return plugin && hook.sid && plugin->is_video_loaded(*hook.sid);
}

void Vungle::set_loaded_check_timer(bool start, std::optional<Check> type,
                                    const std::optional<Id>& placement) {
    if (type && start && placement) {
        // There is one entry for each type, so a new load replaces the pending check even if it
        // names another placement. The lambda copies the placement, because the hook it came from
        // may be gone when the timer fires.
        checks_[*type] = core.platform.timers.after(
            *this, check_delay, [this, type, placement] { check(*type, *placement); });
    } else if (type) {
        checks_.erase(*type);
    } else if (!start) {
        checks_.clear();
    } else {
        print("timer name not specified");
    }
}

void Vungle::check(Check type, const Id& placement) {
    if (!plugin) return;
    if (type == Check::rewardedVideo) {
        // False is sent as well as true, so a load that is still unfinished is answered as failed.
        reply(AdUnit::video, AdAction::preload, plugin->is_video_loaded(placement));
    } else {
        reply(AdUnit::interstitial, AdAction::preload, plugin->is_interstitial_loaded(placement));
    }
}

void Vungle::notice(const NativeAdEvent& event) {
    // Other statuses leave the timer running, so `check` still replies after them.
    if (event.status != "loaded") return;
    if (event.type == "interstitial") set_loaded_check_timer(false, Check::interstitial);
    if (event.type == "rewardedVideo") set_loaded_check_timer(false, Check::rewardedVideo);
}

void Vungle::follow_app(SystemEvent::Type type) {
    if (type == SystemEvent::Type::exit) set_loaded_check_timer(false);
}

}  // namespace zarvelo::ads
