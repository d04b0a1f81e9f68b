/*
 * Tests the house ads against a test server, in a whole game and through a smaller stand. The
 * client starts, pings the referrer address until an answer counts as heard, asks for a creative,
 * fetches its template and images, and reports loaded, displayed and clicked. The order and text
 * of the requests are part of the check. What a start learns is kept in the documents folder, so
 * some tests share, damage or remove it.
 */
#include <filesystem>

#include "lib_ads/house_ads/stand.hpp"
#include "support/play_dentist.hpp"

namespace zarvelo {
namespace {

using namespace testing;

// The encrypted values in this file were made with the openssl command.
TEST(HouseAdsInTheGame, ShowBetweenTwoPatientsAndReportInTheExactForm) {
    HouseAdServer server;
    // The hook is sent as chartboost, but its tid turns it into a morvik hook; the 19 returns as
    // a=19 in the requests below.
    const Json house_hook{{"tid", "19"}, {"s", 1}, {"url_params", HouseAdServer::slot}};
    server.answer("get_settings",
                  {configuration({hook("chartboost", "interstitial", 1, house_hook)}).dump()});
    TestGame game({.build = {.edition = Edition::play, .hosts = {.ads = server.host()}},
                   .adjust = [](Settings& settings) { settings.network_mode = "http://"; }});
    game.platform.files.write("adid.json", R"({"adid": "38400000-8cf0-11bd-b23e-10b96e40000d"})");
    Player player(game);
    player.wait_for("the advert",
                    [&] { return game.practice.lib_ads.is_interstitial_available(); });

    player.admit(Disease::dentist);
    EXPECT_FALSE(game.find("house_ad"));
    play_dentist(player);
    auto& view = game.node<Group>("house_ad");

    // Nothing reaches the reception behind it.
    game.back();
    game.tap(Point{25, game.platform.screen.top() + 25});
    game.wait(2s);
    ASSERT_TRUE(game.find("house_ad"));
    EXPECT_EQ(game.scene_name(), "reception");

    game.tap(*view.find("6"));
    game.wait(100ms);
    EXPECT_FALSE(game.find("house_ad"));
    EXPECT_THAT(game.urls, ElementsAre("market://details?id=com.morvik.rocket"));

    // Shared by the requests for the creative and by the reports, which add their own endings;
    // rid=7001 ties a report to its advert.
    const std::string request =
        "/morvik_xp.php?o=portrait&s=play"
        "&aaid=9bCT9VJSzqqF0UMeDr7D9ESD58oqTk0rx0vlnVr0ifmENf62fDttKg4rcK5Y93zq"
        "&w=320&h=568&a=19&q=-hd&app_version=1.20&app_version_string=1.20&build=1.0.0&api=33";
    EXPECT_THAT(
        server.requests(),
        ElementsAre(
            StartsWith("/ads/get_settings_v3.php?app=zarvelo&store=play&"),
            "/morvik_xp.php?ref=ref&asku="
            "9bCT9VJSzqqF0UMeDr7D9ESD58oqTk0rx0vlnVr0ifm4E1TBGGZlZHkW2jm68DKKqfwOPl++JnXL/9w/jDs4ww==",
            request + "&slot=1", request + "&tpl=card", "/art/close-hd.png", "/art/cover-hd.png",
            "/art/get-hd.png", request + "&cn=loaded&rid=7001", request + "&cn=displayed&rid=7001",
            request + "&cn=clicked&rid=7001&asku=" +
                "9bCT9VJSzqqF0UMeDr7D9ESD58oqTk0rx0vlnVr0ifkMFOFUXZCNQp18k+Ugxg6ZW59nmqJLMRiG3ZanSgCIcw=="));

    player.admit(Disease::dentist);
    EXPECT_EQ(game.scene_name(), "dentist_1");
}

TEST(HouseAds, DescribeTheDeviceAndUseTheNilIdWhenNoneIsKnown) {
    // The height is given for a width of 320 and is not rounded, so a tall phone sends a fraction.
    HouseAdStand stand({.setup = {.panel = tall_phone, .device = {.platform = PlatformKind::ios}}});
    ASSERT_EQ(stand.load(), "loaded");
    EXPECT_EQ(stand.requests().front(),
              "/morvik_xp.php?o=portrait&s=play"
              "&aaid=gfOHv1VB/j0qDCeCZRiEQj1fEuPZt29lYaK9PnFts6g56eDUex0BvwW9IdjwaJwR"
              "&w=320&h=668.44444444444&a=19&q=-hd&app_version=1.20&app_version_string=1.20"
              "&build=1.0.0&slot=1");
}

TEST(HouseAds, PingTheReferrerAtEveryStartUntilItIsHeard) {
    // Shared by the stands that pings() creates one after another, so each new start finds what an
    // earlier one saved.
    const TemporaryDirectory documents;
    const auto pings = [&](const Answer& answer) {
        HouseAdStand stand({.setup = {.documents = documents.path()}});
        stand.server.answer("ref=ref", answer);
        stand.init();
        // The second init succeeds but must not ping again, as the count of one below shows.
        stand.init();
        EXPECT_EQ(stand.inits.at(0).info, std::nullopt);
        EXPECT_EQ(stand.inits.at(1).info, "Already inititalized");
        EXPECT_TRUE(stand.inits.at(1).success);
        return stand.requests().size();
    };
    // A success of 0 counts as heard, false does not. Neither does the same body with status 500,
    // nor broken JSON. heard has to come last in the list, because after it the pings stop.
    const Answer heard{R"({"success": 0})"};
    for (const Answer& answer :
         {Answer{heard.body, 500}, {R"({"success": false})"}, {"[1"}, heard}) {
        EXPECT_EQ(pings(answer), 1) << answer.body;
    }
    EXPECT_EQ(pings(heard), 0);

    // A saved record that cannot be used counts as none, so the start pings again.
    for (const char* damaged : {R"({"checked": "yes"})", R"({"check)", "[]"}) {
        Files("", documents.path()).write("qen_ref.json", damaged);
        EXPECT_EQ(pings(heard), 1) << damaged;
    }
}

TEST(HouseAds, LoadNothingUntilTheCacheFolderCanBeMade) {
    HouseAdStand stand;
    // A file by this name stops the folder from being made. Once it is removed, the same stand can
    // load.
    stand.platform.files.write("xpcache", "in the way");
    EXPECT_EQ(stand.load(), "not initialized");
    EXPECT_EQ(stand.inits.back().info, "Cache directory error");
    EXPECT_THAT(stand.server.requests(), IsEmpty());

    stand.platform.files.remove("xpcache");
    EXPECT_EQ(stand.load(), "loaded");
}

TEST(HouseAds, StartWithoutDocumentsButNeverClaimToBeReady) {
    HouseAdStand stand;
    // init still reports success here, with the fault only in its info; the load is what fails.
    std::filesystem::remove_all(stand.platform.setup.documents);
    EXPECT_EQ(stand.load(), "Error: layout template failed");
    EXPECT_EQ(stand.inits.at(0).info, "Documents directory error");
    EXPECT_TRUE(stand.inits.at(0).success);
}

TEST(HouseAds, KeepTheFirstAppIdAndACreativeThatIsReady) {
    HouseAdStand stand;
    stand.init();
    stand.house_ads.load_interstitial({.p = "morvik"});
    stand.house_ads.show_interstitial(stand.hook);
    stand.wait(100ms);
    EXPECT_THAT(stand.actions(), IsEmpty());
    EXPECT_FALSE(stand.house_ads.is_interstitial_loaded());

    ASSERT_EQ(stand.load(), "loaded");
    // The new pid comes too late: the ready creative stays, and a load after it has been shown
    // still asks with the first id.
    stand.hook.pid = "20";
    EXPECT_EQ(stand.load(), "already loaded");
    EXPECT_THAT(stand.requests(), IsEmpty());
    EXPECT_TRUE(stand.house_ads.is_interstitial_loaded());

    stand.house_ads.show_interstitial(stand.hook);
    EXPECT_THAT(stand.actions(), ElementsAre("is_loaded", "displayed"));
    ASSERT_EQ(stand.load(), "loaded");
    EXPECT_THAT(stand.server.requests(), Each(Not(HasSubstr("&a=20"))));
}

TEST(HouseAds, CountAClickForTheAdvertThatWasShown) {
    HouseAdStand stand;
    ASSERT_TRUE(stand.show());
    // The next creative is loaded after the first has been shown but before it is tapped; the
    // click must carry 7001, the id of the one shown, and not next.
    stand.server.offer({{"request_id", "next"}});
    ASSERT_EQ(stand.load(), "loaded");
    stand.requests();

    stand.tap(Screen::centre);
    EXPECT_THAT(stand.requests(), ElementsAre(StartsWith("&cn=clicked&rid=7001&asku=")));
}

}  // namespace
}  // namespace zarvelo
