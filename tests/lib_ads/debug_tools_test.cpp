/*
 * Checks the tools for developers: simulated ads, the panel that drives the ad core by hand, the
 * reply log and the debug parameters. A simulated ad is drawn in the game's own content, so the
 * tests find it by name and tap it as a player would, or move the clock until it goes. Some steps
 * are repeated without the debug setting, where the tools must have no effect.
 */
#include "lib_ads/ad_layer.hpp"

namespace zarvelo {
namespace {

using testing::ElementsAre;

const GameSetup debug_build{.build = {.debug = true}};
const GameSetup debug_simulator{.setup = {.device = {.simulator = true}}, .build = {.debug = true}};

// Taps the centre of the named node. ASSERT_TRUE leaves only this helper, so after a failure the
// calling test goes on.
void tap(AdLayer& ads, std::string_view name) {
    const Node* node = ads.content().find(name);
    ASSERT_TRUE(node) << name;
    ads.tap(node->content_bounds().centre());
}

bool shows_fake_ad(AdLayer& ads) {
    return ads.content().find("simulated_ad");
}

TEST(SimulatedAds, StandInForEveryNetworkButTheHouseAds) {
    AdLayer ads(
        configuration({hook("admob", "interstitial", 1), hook("kidoz", "interstitial_video", 2),
                       hook("morvik", "interstitial", 3)}),
        debug_simulator);
    ads.start_and_preload();

    ASSERT_TRUE(ads.lib_ads.show_interstitial("new_customer", {.force = true}));
    // The first ad still blocks the keys after ten seconds, until close is tapped.
    ads.wait(10s);
    EXPECT_TRUE(ads.core.KEY_EVENT_BLOCKED);
    tap(ads, "close");
    EXPECT_FALSE(ads.core.KEY_EVENT_BLOCKED);

    ads.wait(7100ms);
    // Taken between ads, so the comparison at the end shows that the second ad, gone within 8.1
    // seconds without a tap, leaves nothing behind.
    const Live before = ads.live();
    ASSERT_TRUE(ads.lib_ads.show_interstitial("new_customer", {.force = true}));
    ads.wait(2900ms);
    EXPECT_TRUE(shows_fake_ad(ads));
    ads.wait(5200ms);
    EXPECT_EQ(ads.live(), before);
    EXPECT_THAT(ads.calls(), ElementsAre("morvik load_interstitial"));
}

TEST(SimulatedAds, GiveAnEditionWithoutAdvertsRewardedVideosInADebugBuildOnly) {
    AdLayer release;
    EXPECT_FALSE(release.lib_ads.state.simulated_ads.load_simulated_ads(true));

    AdLayer ads({}, {.build = {.edition = Edition::amazon, .debug = true}});
    SimulatedAds& simulated = ads.lib_ads.state.simulated_ads;
    EXPECT_FALSE(simulated.load_simulated_ads());
    EXPECT_TRUE(simulated.load_simulated_ads(true));
    EXPECT_FALSE(ads.lib_ads.show_banner());
    ads.lib_ads.hide_banner();

    // Waiting 3.1 seconds earns the reward; tapping close at once ends the same video with false.
    // The next video is not ready straight away, hence the wait at the top of the loop.
    for (const bool patient : {true, false}) {
        ads.wait(2100ms);
        ASSERT_TRUE(ads.lib_ads.is_video_ready("gift"));
        ads.lib_ads.show_video("gift");
        EXPECT_FALSE(ads.lib_ads.is_video_ready("gift"));
        patient ? ads.wait(3100ms) : tap(ads, "close");
        EXPECT_EQ(ads.video_events.back(), (RewardedVideoEvent{AdAction::playback_ended, patient}));
    }

    ads.wait(2100ms);
    // A second argument of false takes the videos away again, and with them the video unit.
    simulated.load_simulated_ads(true, false);
    EXPECT_FALSE(ads.lib_ads.is_video_ready("gift"));
    EXPECT_FALSE(ads.lib_ads.ad_unit_enabled(AdUnit::video));
}

TEST(AdDebugPanel, DrivesTheCoreByHand) {
    AdLayer ads(configuration({hook("admob", "rewarded_video")}), debug_simulator);
    ads.platform.events.dispatch(AdsResponse{{"admob", AdAction::clicked}});
    EXPECT_THAT(ads.log_lines(), testing::Contains(testing::HasSubstr("ads_response")));
    ads.lib_ads.test(160, 0);
    tap(ads, "Init");
    ads.wait(23s);

    tap(ads, "Show video");
    EXPECT_TRUE(shows_fake_ad(ads));
    ads.wait(3100ms);
    ASSERT_TRUE(ads.platform.alerts.current());
    EXPECT_EQ(ads.platform.alerts.current()->message, "Thanks for watching.");

    // Started by hand, the core still hears the system.
    ads.away(601s);
    ads.wait(100ms);
    EXPECT_THAT(ads.server.requests(), testing::SizeIs(2));
}

TEST(AdDebugLog, HearsNoReplyOnceTheCoreIsGoing) {
    // A network that still answers as the core lets it go.
    class Parting : public ProviderLibrary {
    public:
        explicit Parting(Events& events) : ProviderLibrary({}), events_(events) {}
        // Dispatches during destruction, so the Events object must outlive the library.
        ~Parting() override { events_.dispatch(AdsResponse{{"parting", AdAction::closed}}); }

    private:
        Events& events_;
    };
    TestDevice device;
    Core core(device.platform, make_settings({.debug = true}, device.platform));
    auto lib_ads = std::make_unique<LibAds>(
        core, ProviderModules{{"parting", [](Core& core, LibAdsUtils&) {
                                   return std::make_unique<Parting>(core.platform.events);
                               }}});
    lib_ads->state.providers.replace({{"parting", {}}});
    // Shows that the log was listening before the reset; without this line a missing closed line
    // would prove nothing.
    device.platform.events.dispatch(AdsResponse{{"parting", AdAction::clicked}});

    lib_ads.reset();
    EXPECT_THAT(device.log_lines(), testing::Contains(testing::HasSubstr("=> clicked")));
    EXPECT_THAT(device.log_lines(),
                testing::Not(testing::Contains(testing::HasSubstr("=> closed"))));
}

TEST(AdDebugParams, CountInADebugBuildOnly) {
    for (const bool debug : {true, false}) {
        AdLayer ads({}, debug ? debug_build : GameSetup{});
        // In the debug build the settings request is suppressed and an interstitial preloads after
        // one second, so three seconds suffice. In the other build both parameters are ignored:
        // the request goes out and no interstitial is available.
        ads.lib_ads.set_debug_params(
            {.get_remote_settings_disabled = true, .interstitial_preload_after_time = 1s});
        ads.start();
        ads.lib_ads.test(160, 0);
        tap(ads, "Download settings");
        ads.wait(3s);
        EXPECT_EQ(ads.server.requests().empty(), debug);
        EXPECT_EQ(ads.lib_ads.is_interstitial_available(), debug);
    }
}

}  // namespace
}  // namespace zarvelo
