/*
 * Checks how the build and the device together decide the game's settings. One test makes the
 * settings of each edition and folds their switches into a single line of words, which is compared
 * with a table. The other keeps the default edition and varies the device's system level, screen
 * inset, simulator flag and debug mode. Both only read what make_settings returns and start no
 * core.
 */
#include "core/core.hpp"
#include "support/device.hpp"

namespace zarvelo {
namespace {

/// The switches that are on, so that one line describes an edition.
std::string switches_of(const Settings& s) {
    std::string on;
    // Settings that switch something off are negated here, so a word in the result means that the
    // feature is on.
    for (const auto& [name, value] : {std::pair{"plugins", s.enterpriseBuild},
                                      {"ads", s.showAds},
                                      {"networks", s.ads_provider_mode.has_value()},
                                      {"banners", !s.banners_disabled},
                                      {"showBanner", s.showBanner},
                                      {"web", s.google_analytics},
                                      {"app", s.google_firebase},
                                      {"promo", !s.hide_crosspromo},
                                      {"notice", !s.hide_gdpr_notice},
                                      {"privacy", !s.hide_privacy_button},
                                      {"gate", s.parental_gate},
                                      {"reminders", s.push_notifications},
                                      {"config", !s.disable_remote_config},
                                      {"languages", s.use_device_language}}) {
        // The space comes before each word but the first, so the line can be compared without
        // trimming.
        if (value) on += std::string(on.empty() ? "" : " ") + name;
    }
    return on;
}

TEST(Editions, EachHasItsOwnSwitchesAndStorePage) {
    // The letters stand for the store pages passed in below, so a mixed-up page shows at once.
    // With freetime set, the amazon edition gets its own page and loses most of its switches,
    // while the vestrano edition keeps its reminders even with that flag.
    const struct {
        std::string_view name;
        bool freetime;
        std::string_view page, switches;
    } editions[] = {
        {"vestrano", true, "", "showBanner reminders languages"},
        {"play", false, "P", "plugins ads networks app promo notice privacy reminders config"},
        {"itunes", false, "I", "plugins ads networks app promo notice privacy reminders config"},
        {"amazon", false, "A",
         "plugins banners showBanner web promo notice privacy reminders config"},
        {"amazon", true, "F", "plugins notice config"},
        {"windows", false, "", "plugins banners showBanner promo notice privacy reminders config"},
    };
    const TestDevice device;
    for (const auto& [name, freetime, page, switches] : editions) {
        // value() throws for a name that is no edition, so a typing error in the table cannot pass
        // unnoticed.
        const Settings settings = make_settings(
            {.edition = edition_named(name).value(),
             .amazon_freetime = freetime,
             .pages = {.play = "P", .itunes = "I", .amazon = "A", .amazon_freetime = "F"}},
            device.platform);
        EXPECT_EQ(switches_of(settings), switches) << name;
        EXPECT_EQ(settings.ReviewURL, page) << name;
    }
    // Names are matched with their case, so a capital letter finds nothing.
    EXPECT_FALSE(edition_named("Play"));
}

TEST(Editions, SomeSettingsFollowTheDevice) {
    // Setup needs its namespace here, because the test class inherits a member of that name from
    // testing::Test. The device is a temporary and is gone once the settings are returned.
    const auto on = [](zarvelo::Setup setup, bool debug = false) {
        return make_settings({.debug = debug}, TestDevice(std::move(setup)).platform);
    };
    EXPECT_EQ(on({.device = {.api_level = 18}}).network_mode, "https://");
    // Only level 19 uses plain http, so its two neighbours are checked as well.
    EXPECT_EQ(on({.device = {.api_level = 19}}).network_mode, "http://");
    EXPECT_EQ(on({.device = {.api_level = 20}}).network_mode, "https://");
    EXPECT_FALSE(on({}).show_ad_loading_screen);
    EXPECT_TRUE(on({.panel = {.inset_top = 40}}).show_ad_loading_screen);
    // Simulated ads need both a debug build and a simulator. Either one alone leaves them off.
    EXPECT_FALSE(on({}, true).force_simulated_ads);
    EXPECT_FALSE(on({.device = {.simulator = true}}).force_simulated_ads);
    EXPECT_TRUE(on({.device = {.simulator = true}}, true).force_simulated_ads);
}

}  // namespace
}  // namespace zarvelo
