#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/device/notifications.hpp"

namespace zarvelo {

struct Platform;

/// The store that a build is made for.
enum class Edition { vestrano, amazon, play, itunes, windows, huawei };

std::string_view name_of(Edition edition);
std::optional<Edition> edition_named(std::string_view name);

/// The maker's servers, as a host with an optional port. A request to an empty one fails at once.
struct Hosts {
    std::string config, local_config, ads, more_games, notice;
};

/// Whole addresses of web pages.
struct Pages {
    std::string privacy_policy, eu_policy;
    std::string play, itunes, amazon, amazon_freetime;
};

struct Accounts {
    std::string web_analytics, inmobi, mobvista;
};

/// What is chosen when the program is built.
struct Build {
    Edition edition = Edition::vestrano;
    bool debug = false;
    bool amazon_freetime = false;
    Hosts hosts;
    Pages pages;
    Accounts accounts;
};

/// The choices of this program's CMake options.
Build configured_build();

/// Which ad networks may be loaded: a fixed pair, or those that the provider table gives the store.
enum class AdsProviderMode { fyber, appodeal, config };

/// The game's only configuration. The values here are those that no edition has changed yet. At run
/// time only `rateDialog`, `more_morvik_games` and `showBanner` are written.
struct Settings {
    Edition targetPlatform = Edition::vestrano;
    std::string app_version = "1.20";
    std::string appName = "Zarvelo";
    std::string more_games_app_id = "zarvelo";
    std::string sku = "com.morvik.zarvelo";
    std::string session_data_file = "session.dat";
    double design_game_width = 360, design_game_height = 704;
    std::string orientation = "portrait";
    /// The scheme of every request to the maker's servers.
    std::string network_mode = "https://";
    int lib_system_ui_min_api = 19;
    bool debug = false;
    /// The build carries native plugins.
    bool enterpriseBuild = true;
    bool amazon_freetime = false;
    Hosts hosts;
    Pages pages;
    Accounts accounts;

    /// The master switch of adverts and analytics.
    bool showAds = false;
    bool ads_free = true;
    std::optional<AdsProviderMode> ads_provider_mode;
    bool banners_disabled = false;
    /// A banner may lie at the top of the screen, `ads_offset` high, if `showAds` is true too.
    bool showBanner = true;
    double ads_offset = 0;
    /// Stands for the advertising id, and so is the house ads' password, where none is known.
    std::string default_adid = "00000000-0000-0000-0000-000000000000";
    bool child_directed = true;
    bool dff = false;
    bool ads_test_mode = false;
    bool force_simulated_ads = false;
    bool simulateAds = false;
    bool force_show_rewarded = false;
    bool show_ad_loading_screen = false;
    bool hide_crosspromo = false;
    bool hide_gdpr_notice = false;
    bool hide_privacy_button = false;
    /// Without it, the gate lets everyone through at once.
    bool parental_gate = false;

    bool google_analytics = false;
    bool google_firebase = false;
    std::string gaId;

    bool push_notifications = true;
    std::vector<LocalNotifications::Notification> notifications;
    bool disable_remote_config = false;
    bool use_device_language = false;
    bool rateDialog = false;
    int rate_after_days = 1;
    std::optional<std::chrono::seconds> rate_after_first_run{600};
    std::string rate_dialog_title, rate_dialog_message;
    std::string ReviewURL;
    bool debug_osd = false;
    /// The next button is there from the start of a room.
    bool fast_forward = false;

    // No edition sets the rest.
    int default_language = 1;
    bool more_morvik_games = false;
    bool coppa = false;
    bool nativeutils_disabled = false;
    std::optional<std::chrono::seconds> preload_time_banner, preload_time_interstitial,
        preload_time_video, preload_time_panel;
    std::optional<int> change_scene_max_counter;
    bool lib_ads_logging_disabled = false;
    bool gdpr_request = false, gdpr_consent = false;
    std::string gameanalytics_game_key, gameanalytics_secret_key;
    bool ios_use_vendor_identifier_for_gameanalytics = false;
};

/// The settings of `build` on the device that `platform` runs on.
Settings make_settings(const Build& build, const Platform& platform);

}  // namespace zarvelo
