/*
 * Runs a whole game with one ad network at a time, from configuration to reward. For each case the
 * fixture allows and configures that network alone and installs a plugin that writes down the
 * calls it gets. The test then alternates between looking for a call and reporting a native event
 * back, and checks what the game was told. Case holds the wording that differs between networks.
 */
#include "lib_ads/ad_layer.hpp"
#include "lib_ads/adapters/bench.hpp"

namespace zarvelo::ads {
namespace {

/// The calls that load and show an ad, by their beginnings, and the statuses that end it.
struct Words {
    // Matched with starts_with, so an opening bracket ends the method name, and show(interstitial
    // also fixes the start of the first argument.
    std::string load, show, end;
};
struct Case {
    std::string key;
    Words interstitial{"load_interstitial(", "show_interstitial(", "closed"};
    // Empty for a network without rewarded videos; the test then ends after the interstitial.
    std::optional<Words> video = Words{"load_video(", "show_video(", "show_video_finished"};
    std::string type = "interstitial";
    /// What a configuration calls the network, if not by its key.
    std::optional<std::string> alias;
};

const Case cases[]{
    {"adcolony"},
    {"admob"},
    {"applovin"},
    {"appodeal",
     {"isLoaded(interstitial", "show(interstitial", "closed"},
     Words{"isLoaded(rewardedVideo", "show(rewardedVideo", "playbackEnded"}},
    {"avocarrot"},
    {"chartboost", {"load(", "show(", "closed"}},
    {"fyber", {"load_interstitial(", "show_interstitial(", "show_interstitial_closed"}},
    {"inmobi"},
    {.key = "ironsource", .video = Words{"is_video_loaded(", "show_video(", "show_video_finished"}},
    {.key = "kidoz", .video = Words{"load_video(", "show_video(", "reward"}},
    {.key = "mobvista", .alias = "mobvista3"},
    {"mytarget"},
    {.key = "onemobile", .video = std::nullopt},
    {"smaato"},
    {"startapp"},
    {.key = "superawesome", .alias = "superawesome2"},
    {.key = "unityads",
     .interstitial = {"load_skippable_video(", "show_skippable_video(", "finished"},
     .type = "interstitial_video"},
    {"vungle"},
};

/// The "play" edition of the game, with one network allowed, configured and installed.
class AdNetwork : public testing::TestWithParam<Case> {
protected:
    // The members, game included, are built before SetUp runs; settings, provider row, plugin and
    // listeners go in before the test first waits.
    void SetUp() override {
        const std::string name = c.alias.value_or(c.key);
        // An empty tid keeps a chartboost interstitial with chartboost; a filled one can hand it
        // to morvik instead.
        const Json ids{{"sid", "S"}, {"tid", ""}};
        const Json config =
            configuration({hook(name, c.type, 1, ids), hook(name, "rewarded_video", 1, ids)});
        game.platform.files.write("lib_ads_settings.json", config.dump());
        lib_ads.state.provider_table = provider_table;

        plugin->write = [this](const std::string& call) { calls.push_back(call); };
        install(game.platform.plugins, c.key, plugin);
        game.platform.events.listen<InterstitialClose>(game, [this](const auto&) { ++closes; });
        game.platform.events.listen<RewardedVideoEvent>(
            game, [this](const auto& event) { video = event; });
    }

    void adjust(Settings& settings) const {
        if (c.key == "appodeal") settings.ads_provider_mode = AdsProviderMode::appodeal;
        settings.accounts = {.inmobi = "ACCOUNT", .mobvista = "KEY"};
        settings.preload_time_interstitial = settings.preload_time_video = 1s;
    }
    bool called(const std::string& beginning) const {
        return std::ranges::any_of(calls,
                                   [&](const auto& call) { return call.starts_with(beginning); });
    }
    void send(const std::string& event) { report(game.platform, *plugin, c.key, event); }

    // Must stay above provider_table, whose initialiser reads it; members are built in order of
    // declaration.
    const Case& c = GetParam();
    const std::array<ProviderRow, 1> provider_table{{{.key = c.key, .play = true}}};
    const std::shared_ptr<RecordingPlugin> plugin = std::make_shared<RecordingPlugin>();
    // Stands before game, so it is destroyed after it, and a plugin call made while the game shuts
    // down still finds the list.
    std::vector<std::string> calls;
    int closes = 0;
    std::optional<RewardedVideoEvent> video;
    TestGame game{{.build = {.edition = Edition::play},
                   .adjust = [this](Settings& settings) { adjust(settings); }}};
    LibAds& lib_ads = game.practice.lib_ads;
};

TEST_P(AdNetwork, ServesTheGameAnInterstitialAndARewardedVideo) {
    ASSERT_TRUE(game.wait_until([&] { return called(c.interstitial.load); }));
    EXPECT_TRUE(called("init("));
    // appodeal is asked with isLoaded and counts as available before its loaded event is sent; the
    // other networks must report loaded first.
    EXPECT_EQ(lib_ads.is_interstitial_available(), c.key == "appodeal");
    send("interstitial:loaded");
    ASSERT_TRUE(lib_ads.show_interstitial("new_customer", {.force = true}));
    EXPECT_TRUE(called(c.interstitial.show));
    send("interstitial:" + c.interstitial.end);
    EXPECT_EQ(closes, 1);

    if (!c.video) return;
    ASSERT_TRUE(game.wait_until([&] { return called(c.video->load); }));
    send("rewardedVideo:loaded");
    // The listener overwrites video each time, so this compares the latest event.
    EXPECT_EQ(video, (RewardedVideoEvent{AdAction::preload, true}));
    ASSERT_TRUE(lib_ads.is_video_ready());
    lib_ads.show_video();
    EXPECT_TRUE(called(c.video->show));
    send("rewardedVideo:" + c.video->end);
    EXPECT_EQ(video, (RewardedVideoEvent{AdAction::playback_ended, true}));
}

// The key becomes the test's name, so keys must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(, AdNetwork, testing::ValuesIn(cases),
                         [](const auto& info) { return info.param.key; });

}  // namespace
}  // namespace zarvelo::ads
