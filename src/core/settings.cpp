/*
 * Builds the one Settings object from the build's choices and the device. make_settings fills in
 * the common values, then set_up_store applies the store's rules, and at most one of the FreeTime
 * and vestrano steps changes the result further. These steps write to the same object, so a later
 * one overrides an earlier one. The two name functions translate between an Edition and its text.
 */
#include "core/settings.hpp"

#include <array>

#include "core/languages/language.hpp"
#include "platform/platform.hpp"

namespace zarvelo {
namespace {

// The order must match the Edition enumerators, because both lookups use the position as the enum
// value: "play" is at 2, as is Edition::play.
constexpr std::array<std::string_view, 6> edition_names{"vestrano", "amazon",  "play",
                                                        "itunes",   "windows", "huawei"};

void set_up_store(Settings& settings) {
    switch (settings.targetPlatform) {
    case Edition::amazon:
        settings.google_analytics = true;
        settings.ReviewURL = settings.pages.amazon;
        break;
    case Edition::play:
    case Edition::itunes:
        settings.showAds = true;
        settings.ads_provider_mode = AdsProviderMode::config;
        settings.banners_disabled = true;
        settings.google_firebase = true;
        settings.ReviewURL =
            settings.targetPlatform == Edition::play ? settings.pages.play : settings.pages.itunes;
        break;
    default: break;
    }
    // Derived from what the switch has just set, so these lines must come after it. For play,
    // showAds is true and banners_disabled is true, which makes ads_free and showBanner false.
    settings.ads_free = !settings.showAds;
    settings.parental_gate = settings.targetPlatform == Edition::itunes && settings.ads_free;
    settings.showBanner = !settings.banners_disabled;
}

// Must run after set_up_store, which turns analytics on for every amazon build. It sets showBanner
// itself, since the value derived from banners_disabled was worked out before.
void set_up_freetime(Settings& settings) {
    settings.banners_disabled = true;
    settings.showBanner = false;
    settings.push_notifications = false;
    settings.google_analytics = false;
    settings.gaId.clear();
    settings.hide_crosspromo = true;
    settings.hide_privacy_button = true;
    settings.sku += ".freetime";
    // The review address was already copied from the ordinary amazon page, so both it and the page
    // are replaced here.
    settings.ReviewURL = settings.pages.amazon = settings.pages.amazon_freetime;
}

void set_up_vestrano(Settings& settings) {
    settings.enterpriseBuild = false;
    settings.banners_disabled = true;
    settings.hide_crosspromo = true;
    settings.hide_gdpr_notice = true;
    settings.hide_privacy_button = true;
    settings.disable_remote_config = true;
    settings.use_device_language = true;
}

}  // namespace

std::string_view name_of(Edition edition) {
    return edition_names[static_cast<std::size_t>(edition)];
}

// The match is exact, including case, and an unknown name gives nullopt.
std::optional<Edition> edition_named(std::string_view name) {
    const auto found = std::ranges::find(edition_names, name);
    if (found == edition_names.end()) return std::nullopt;
    return static_cast<Edition>(found - edition_names.begin());
}

Settings make_settings(const Build& build, const Platform& platform) {
    // Fields not named here keep the defaults of the struct. Simulated ads need both a debug build
    // and a simulator, while test mode needs only the debug build.
    Settings settings{
        .targetPlatform = build.edition,
        .debug = build.debug,
        .amazon_freetime = build.amazon_freetime,
        .hosts = build.hosts,
        .pages = build.pages,
        .accounts = build.accounts,
        .ads_test_mode = build.debug,
        .force_simulated_ads = build.debug && platform.device.simulator,
        .show_ad_loading_screen =
            platform.screen.safe().height() < platform.screen.actual().height(),
        .gaId = build.accounts.web_analytics,
    };
    // That one version of Android cannot speak to the servers securely.
    if (platform.device.android() && platform.device.api_level == 19) {
        settings.network_mode = "http://";
    }
    for (const std::string_view text : language_eng.notifications) {
        settings.notifications.push_back(
            {.alert = std::string(text), .badge = 1, .custom = {.msg = "bar"}, .category = 1});
    }
    // Uses the default appName, so the title reads "Rate Zarvelo".
    settings.rate_dialog_title = "Rate " + settings.appName;
    settings.rate_dialog_message = "If you enjoy using " + settings.appName +
                                   ", would you mind taking a moment to rate it? It wouldn't take "
                                   "more than a minute. Thanks for your support!";

    set_up_store(settings);
    if (build.edition == Edition::amazon && build.amazon_freetime) {
        platform.log.print("Amazon FreeTime Edition");
        set_up_freetime(settings);
    }
    if (build.edition == Edition::vestrano) set_up_vestrano(settings);
    return settings;
}

}  // namespace zarvelo
