/*
 * Follows the advert layer from its first checks through the device id, the downloaded
 * configuration and the start of providers to preloading, and then through returns after an
 * absence. The first two tests run a whole TestGame against a local server, and the others an
 * AdLayer that start or start_and_preload brings to a known point. Files written before the start
 * play the part of an earlier run. The checks depend on simulated time, so changing a delay in the
 * layer shifts what they see.
 */
#include "lib_ads/ad_layer.hpp"
#include "platform/device/device_id.hpp"

namespace zarvelo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Result = LibAdsV2Event::Result;
using Info = LibAdsV2Event::Info;

TEST(ShippedEdition, OnlySaysThatAdsAreOff) {
    TestServer server;
    TestGame game({.build = {.hosts = {.ads = server.host()}},
                   .adjust = [](Settings& settings) { settings.network_mode = "http://"; }});
    std::vector<LibAdsV2Event> heard;
    game.platform.events.listen<LibAdsV2Event>(game, [&](auto event) { heard.push_back(event); });
    LibAds& lib_ads = game.practice.lib_ads;

    // Nothing is announced in the first 4 seconds. One event follows later, and neither the two
    // hours away nor the refused calls below add a second.
    game.wait(4s);
    EXPECT_THAT(heard, IsEmpty());
    game.wait(60s);
    game.away(2h);
    game.wait(60s);

    EXPECT_FALSE(lib_ads.show_interstitial("new_customer"));
    EXPECT_FALSE(lib_ads.is_video_ready());
    lib_ads.hide_banner();
    EXPECT_FALSE(lib_ads.show_banner());
    // The refused show_banner leaves this flag set.
    EXPECT_TRUE(lib_ads.keep_banner_hidden);

    EXPECT_THAT(heard, ElementsAre(LibAdsV2Event{Result::ads_disabled, Info::ads_disabled}));
    EXPECT_THAT(server.requests(), IsEmpty());
    for (const char* file : {"lib_ads_data.json", "lib_ads_settings.json", "adid.json"}) {
        EXPECT_FALSE(game.platform.files.exists(file)) << file;
    }
}

TEST(PlayEdition, DownloadsAndAppliesItsConfiguration) {
    TestServer server;
    // Numbers arrive partly as strings: "90" must become 90 seconds, and "3" is stored in the
    // settings file as a plain 3.
    server.answer("get_settings", {configuration({hook("admob", "interstitial", 1, {{"pr", "3"}})},
                                                 {{"eu", 1}, {"tba", "90"}})
                                       .dump()});
    TestGame game({.build = {.edition = Edition::play, .hosts = {.ads = server.host()}},
                   .adjust = [](Settings& settings) { settings.network_mode = "http://"; }});
    const ads::State& state = game.practice.lib_ads.state;
    game.wait(6s);

    EXPECT_THAT(server.requests(),
                ElementsAre("/ads/get_settings_v3.php?app=zarvelo&store=play&version=10"
                            "&app_version=1.20&app_version_string=1.20&build=1.0.0&api=33&as=0"));
    EXPECT_TRUE(state.ad_unit_enabled(AdUnit::interstitial));
    EXPECT_FALSE(state.ad_unit_enabled(AdUnit::video));
    EXPECT_TRUE(state.lib_ads_utils.gdpr_request);
    EXPECT_EQ(state.spacing.min_time_between_ads, 90s);
    EXPECT_THAT(game.platform.files.read("lib_ads_settings.json").value_or(""),
                testing::HasSubstr(R"("pr":3)"));
}

TEST(AdStartUp, SaysWhyItDoesNotStart) {
    const std::pair<GameSetup, Info> cases[] = {
        {{.setup = {.device = {.simulator = true}}}, Info::is_simulator},
        {{.adjust = [](Settings& s) { s.ads_provider_mode.reset(); }}, Info::no_provider_mode},
    };
    for (const auto& [options, reason] : cases) {
        AdLayer ads({}, options);
        // Left empty if no event comes, so a start that fails silently does not pass for the
        // expected reason.
        std::optional<Info> heard;
        ads.platform.events.listen<LibAdsV2Event>(ads, [&](auto event) { heard = event.info; });
        ads.lib_ads.init();
        EXPECT_EQ(heard, reason);
        EXPECT_FALSE(ads.lib_ads.state.initialized);
    }
}

TEST(AdStartUp, StartsProvidersASecondApartAndPreloadsAfterThem) {
    // The program carries no module for mytarget.
    AdLayer ads(
        configuration({hook("mytarget", "interstitial", 1), hook("admob", "interstitial", 2),
                       hook("kidoz", "interstitial", 3), hook("unityads", "other")}));
    ads.start();
    // The checks fall 0.5, 1.4 and 2.3 seconds after start() returns, and each finds just the one
    // provider started since the check before. mytarget comes first in the configuration but uses
    // up no turn.
    for (const char* call : {"admob init", "kidoz init", "unityads init"}) {
        ads.wait(500ms);
        EXPECT_THAT(ads.calls(), ElementsAre(call));
        // A second init in the middle of the sequence must not begin it again, or the next check
        // would find a repeated call.
        ads.lib_ads.init();
        ads.wait(400ms);
    }
    // The loop took 2.7 seconds, so preloading is held back beyond 18.7 seconds and has begun by
    // 19.2.
    ads.wait(16s);
    EXPECT_THAT(ads.calls(), IsEmpty());
    ads.wait(500ms);
    EXPECT_THAT(ads.calls(), ElementsAre("admob load_interstitial"));
}

TEST(AdStartUp, KeepsTheLastGoodConfigurationWhateverTheServerSays) {
    const std::string good = configuration({hook("kidoz", "interstitial")}).dump();
    const std::string other = configuration({hook("admob", "interstitial")}).dump();
    // The flag says whether last_update is written. An answer that arrives whole counts as an
    // update even if it is unusable; one that breaks off or hangs does not.
    const std::pair<Answer, bool> answers_and_stamps[] = {
        {{"<html>Sorry</html>", 500}, true},
        {{other.substr(0, 40)}, true},
        {{std::string(100'000, '[')}, true},
        {{configuration({hook("admob", "interstitial")}, {{"a", "other"}}).dump()}, true},
        {{.body = other, .fault = Answer::Fault::cut_short}, false},
        {{.body = other, .fault = Answer::Fault::hang}, false},
    };
    for (const auto& [answer, stamped] : answers_and_stamps) {
        AdLayer ads;
        if (answer.fault == Answer::Fault::hang) ads.patience = 0s;
        ads.platform.files.write("lib_ads_settings.json", good);
        ads.server.answer("get_settings", answer);
        ads.start_and_preload();

        // The usable answers name admob, so a call to kidoz shows that the stored file was
        // applied.
        EXPECT_THAT(ads.calls(), ElementsAre("kidoz load_interstitial"));
        EXPECT_EQ(ads.platform.files.read("lib_ads_settings.json"), good);
        EXPECT_EQ(ads.document("lib_ads_data.json").contains("last_update"), stamped);
    }
}

TEST(AdStartUp, FallsBackOnTheBuiltInConfigurationWhenItsFilesAreDamaged) {
    // The samples are an empty file, one cut off, one whose top level is no object, and an object
    // whose values have the wrong type or size. Each is written to all three files, so each reader
    // meets each kind of damage.
    for (const char* rubbish :
         {"", "{\"a\": \"zarv", "[1]", R"({"last_update": 1e300, "x": [{}], "adid": 7, "s": 1})"}) {
        AdLayer ads;
        for (const char* file : {"lib_ads_data.json", "lib_ads_settings.json", "adid.json"}) {
            ads.platform.files.write(file, rubbish);
        }
        ads.start_and_preload();
        // The absurd last_update of 1e300 does not hold back the download.
        EXPECT_THAT(ads.server.requests(), testing::SizeIs(1));
        EXPECT_THAT(ads.calls(), ElementsAre("morvik load_interstitial"));
        EXPECT_EQ(ads.lib_ads.state.lib_ads_utils.ADID, std::nullopt);
    }
}

TEST(AdStartUp, StartsAfreshAfterALongAbsenceAndDownloadsWhenThatIsDue) {
    AdLayer ads(configuration({hook("admob", "banner", 1, {{"v", "11"}})}));
    ads.start_and_preload();
    ads.calls();

    // Exactly an hour away only resumes the provider. One second more takes the banner down and
    // runs the start again.
    ads.away(3600s);
    EXPECT_THAT(ads.calls(), ElementsAre("admob resume"));
    ads.away(3601s);
    ads.wait(6s);
    EXPECT_THAT(ads.calls(), ElementsAre("admob resume", "admob destroy_banner", "admob init",
                                         "admob load_banner"));
    // Unlike calls(), requests() keeps its entries. The restart, some two hours after launch, has
    // downloaded nothing; the return after four more hours does.
    EXPECT_THAT(ads.server.requests(), testing::SizeIs(1));

    ads.away(4h);
    ads.wait(100ms);
    // The 11 is the "v" given in the configuration above.
    EXPECT_THAT(ads.server.requests(), ElementsAre(testing::_, testing::HasSubstr("&version=11&")));
}

// A device id source that has no id until it has been asked a given number of times, and that
// counts how often an id was requested.
struct SlowDeviceId : DeviceIdPlugin {
    explicit SlowDeviceId(int polls) : polls_to_go(polls) {}

    void SetDebugMode(bool) override {}
    void requestAdvertisingId_async() override { ++requests; }
    std::optional<std::string> getStoredAdvertisingId() override {
        // Counts down before comparing: with 3, the first two calls give nothing and the third
        // gives "device", as do later ones.
        return --polls_to_go > 0 ? std::nullopt : std::optional<std::string>("device");
    }
    std::string get_random_UUID() override { return "random"; }

    int polls_to_go;
    int requests = 0;
};

TEST(AdStartUp, WaitsTenSecondsForTheAdvertisingIdAndAsksOnlyOnce) {
    // The tenth poll is the last that counts. With 11 the id would come one poll too late, so the
    // random one is used and marked by "uuid".
    for (const auto& [polls, id] : {std::pair{3, "device"}, {10, "device"}, {11, "random"}}) {
        const auto plugin = std::make_shared<SlowDeviceId>(polls);
        GameSetup options;
        options.setup.plugins.add<DeviceIdPlugin>(DeviceIdPlugin::name, plugin);
        AdLayer ads({}, options);
        ads.start();

        // Polling starts about 5 seconds in and runs once a second: 3 polls end at 8 seconds, 10
        // at 15, and 11 are cut off at 15 too.
        EXPECT_NEAR(Seconds(ads.platform.clock.now()).count(), 5 + std::min(polls, 10), 0.2);
        EXPECT_EQ(ads.document("adid.json"), (Json{{"adid", id}, {"uuid", polls > 10}}));
        // Two hours is long enough for a fresh start, which must reuse the id it has.
        ads.away(2h);
        EXPECT_EQ(plugin->requests, 1);
        EXPECT_EQ(ads.lib_ads.state.lib_ads_utils.ADID, id);
    }
}

}  // namespace
}  // namespace zarvelo
