#pragma once

#include "lib_ads/lib_ads_v2/advertising_id.hpp"
#include "lib_ads/lib_ads_v2/banners.hpp"
#include "lib_ads/lib_ads_v2/interstitials.hpp"
#include "lib_ads/lib_ads_v2/panels.hpp"
#include "lib_ads/lib_ads_v2/rewarded_videos.hpp"
#include "lib_ads/lib_ads_v2/settings_source.hpp"
#include "lib_ads/lib_ads_v2/state.hpp"

namespace zarvelo {

class Group;

/// What a developer may override in a debug build.
struct AdDebugParams {
    /// Scheme, host and path.
    std::optional<std::string> download_settings_url;
    std::optional<bool> get_remote_settings_disabled, skip_simulator_check;
    std::optional<Seconds> interstitial_preload_after_time, video_preload_after_time;
    /// Holds until a configuration is next applied.
    std::optional<Seconds> min_time_between_ads;
    std::optional<int> change_scene_max_counter;
};

/// The ad core, which stands between the game and the ad networks. Every call is harmless before
/// it has started, and in an edition without adverts.
class LibAds : public Owner {
public:
    LibAds(Core& core, ProviderModules modules);

    /// While it is set, nothing shows a banner.
    bool keep_banner_hidden = false;
    ads::State state;

    /// Calls `init` in five seconds, when the game is up and running.
    void autoinit();
    void init();
    void get_remote_settings();
    /// Applies the configuration in force, if it is valid for this store.
    void on_settings_updated();

    bool ad_unit_enabled(AdUnit unit) const { return state.ad_unit_enabled(unit); }
    /// Without a delay, it only cancels.
    void set_preload_timer(AdUnit unit, std::optional<Seconds> delay) {
        state.set_preload_timer(unit, delay);
    }

    /// True when a network was asked for a banner.
    bool show_banner(ads::ShowBanner options = {}) { return banners_.show(options); }
    void hide_banner(ads::HideBanner options = {}) { banners_.hide(options); }
    void show_admob_banner(bool show);

    /// Each `preload_` answers true when it asked a network to load.
    bool preload_panel(bool next = false) { return panels_.preload(next); }
    bool show_panel(ads::ShowPanel options = {}) { return panels_.show(options); }
    void hide_panel(ads::HidePanel options = {}) { panels_.hide(options); }
    bool load_kidoz_panel(ads::ShowPanel options = {}) { return show_panel(options); }
    void hide_kidoz_panel(ads::HidePanel options = {}) { hide_panel(options); }

    bool preload_interstitial() { return interstitials_.preload(); }
    /// True when an ad was handed to its network for showing.
    bool show_interstitial(std::string_view hook_name, ads::ShowInterstitial options = {}) {
        return interstitials_.show(hook_name, options);
    }
    bool is_interstitial_available() const { return interstitials_.available(); }
    /// Counts a change of scene. True when that was one too many, and an interstitial was forced.
    bool change_scene(std::string_view hook_name) { return interstitials_.change_scene(hook_name); }

    bool preload_video() { return videos_.preload(); }
    /// Unless it is `check_only`, a video that is missing is sent for.
    bool is_video_ready(ads::Placement hook_name = {}, bool check_only = false) {
        return videos_.ready(hook_name, check_only);
    }
    bool check_is_video_ready(ads::Placement hook_name) { return is_video_ready(hook_name, true); }
    /// The caller has asked `is_video_ready`, and hears of the reward by a RewardedVideoEvent.
    void show_video(ads::Placement hook_name = {}) { videos_.show(hook_name); }

    void show_ad_loading_screen(bool show, bool force = false) {
        full_screen_.show_ad_loading_screen(show, force);
    }
    void on_ios_ads_event(ads::AdPresence mode) { full_screen_.on_ios_ads_event(mode); }

    /// A column of buttons, above the scenes, that drive the core by hand. The caller removes it.
    Group& test(double x = 0, double y = 0);
    /// Does nothing in a release build.
    void set_debug_params(const AdDebugParams& params);

private:
    std::optional<LibAdsV2Event::Info> reason_not_to_start() const;
    void start_core();
    void parse_settings();
    void listen_to_replies();
    template <class Event>
    void pass_replies(AdUnit unit, auto& receiver);
    void preload(AdUnit unit);
    void listen_to_system();
    void on_system_event(const SystemEvent& event);
    void cancel_all_timers();

    ads::AdvertisingId advertising_id_{state.core, state.lib_ads_utils};
    ads::SettingsSource source_{state};
    ads::Banners banners_{state, keep_banner_hidden};
    ads::Panels panels_{state};
    ads::FullScreen full_screen_{state, banners_, panels_};
    ads::Interstitials interstitials_{state, full_screen_, panels_};
    ads::RewardedVideos videos_{state, full_screen_};

    Handle autoinit_timer_, system_listener_, response_listener_;
    ads::PerUnit<Handle> reply_listeners_;
    Date last_suspended_{};
    bool skip_simulator_check_ = false;
};

}  // namespace zarvelo
