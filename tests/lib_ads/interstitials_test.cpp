/*
 * Drives the whole ad layer with scripted networks and checks which provider is asked, which one
 * shows and when. A network loads at once, is sold out, stays silent or lacks a type, and the test
 * sends the remaining replies itself. The list of calls starts afresh each time it is read, so
 * every check covers only the steps since the previous one and the reads cannot be reordered. Time
 * is moved by waiting or by skipping the clock, since rests, pauses and distances between ads all
 * depend on it.
 */
#include "lib_ads/ad_layer.hpp"

namespace zarvelo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr AdUnit unit = AdUnit::interstitial;

/// Who shows the next `count` ads, when each is closed at once and the next follows 11 s later.
std::vector<std::string> showings(AdLayer& ads, int count) {
    std::vector<std::string> providers;
    for (int i = 0; i < count; ++i) {
        // Forced, because these ads follow each other after 11 s, while an unforced one has to
        // keep a distance of 60 s.
        EXPECT_TRUE(ads.lib_ads.show_interstitial("new_customer", {.force = true}));
        providers.push_back(ads.lib_ads.state.road_map[unit].last_provider_shown.value_or(""));
        // The networks do not report a closing by themselves, so the test has to, before the next
        // ad is due.
        ads.reply(unit, AdAction::closed);
        ads.wait(11s);
    }
    return providers;
}

TEST(Interstitials, FollowPrioritiesCapsAndGroups) {
    const auto ad = [](const char* provider, int priority, const Json& more = Json::object()) {
        return hook(provider, "interstitial", priority, more);
    };
    const Json group{{"mid", 7}}, no_repeat{{"fpe", 1}, {"cap", 2}};
    // The lower number goes first. With a cap of 2, admob shows twice, then kidoz, and the cycle
    // starts over. Of hooks sharing the group 7 only one shows in a cycle, but "7" as text is
    // another group, so morvik gets its turn. With "fpe" set, admob gives way to kidoz after one
    // showing despite its cap of 2, though alone it still shows three times running. A priority
    // that is no number ranks behind 2.
    const std::pair<std::vector<Json>, std::vector<std::string>> cases[] = {
        {{ad("kidoz", 10), ad("admob", 9, {{"cap", "2"}})}, {"admob", "admob", "kidoz", "admob"}},
        {{ad("admob", 1, group), ad("kidoz", 2, group), ad("morvik", 3, {{"mid", "7"}})},
         {"admob", "morvik", "admob"}},
        {{ad("admob", 1, no_repeat), ad("kidoz", 2)}, {"admob", "kidoz", "admob", "admob"}},
        {{ad("admob", 1, no_repeat)}, {"admob", "admob", "admob"}},
        {{ad("kidoz", 1, {{"pr", "first"}}), ad("admob", 2)}, {"admob", "kidoz", "admob"}},
    };
    for (const auto& [hooks, expected] : cases) {
        AdLayer ads(configuration(hooks));
        ads.start_and_preload();
        EXPECT_EQ(showings(ads, std::ssize(expected)), expected);
    }
}

TEST(Interstitials, TryEveryHookOnceThenPauseAndLetTheFailedOnesRest) {
    AdLayer ads(
        configuration({hook("admob", "interstitial", 1), hook("kidoz", "interstitial_video", 2)}));
    // Both networks refuse, so the cycle asks each of them once, in order of priority, and does
    // not start again at once.
    ads.sold_out = {"admob", "kidoz"};
    ads.start_and_preload();
    EXPECT_THAT(ads.calls(), ElementsAre("admob load_interstitial", "kidoz load_video"));

    // The cycle after 45 s finds both resting; the one after 90 s asks again.
    ads.wait(86s);
    EXPECT_THAT(ads.calls(), IsEmpty());
    // Only kidoz can deliver now. The next cycle still has to pass admob first, and the show then
    // uses the video of kidoz.
    ads.sold_out = {"admob"};
    ads.wait(2s);
    EXPECT_TRUE(ads.lib_ads.show_interstitial("new_customer", {.force = true}));
    EXPECT_THAT(ads.calls(),
                ElementsAre("admob load_interstitial", "kidoz load_video", "kidoz show_video"));
}

// A hook that failed rests for a minute, and a clock set back three hours does not make it longer.
TEST(AdUnits, AskAFailedHookAgainOnceTheClockHasBeenSetBack) {
    // Each unit gets the public call that makes it look for an ad again, so the same check covers
    // all four.
    const std::pair<std::string, std::function<void(LibAds&)>> cases[] = {
        {"interstitial",
         [](LibAds& ads) { ads.show_interstitial("new_customer", {.force = true}); }},
        {"rewarded_video", [](LibAds& ads) { ads.preload_video(); }},
        {"banner", [](LibAds& ads) { ads.show_banner(); }},
        {"panel", [](LibAds& ads) { ads.show_panel(); }},
    };
    for (const auto& [name, step] : cases) {
        SCOPED_TRACE(name);
        AdLayer ads(configuration({hook("admob", name)}));
        ads.sold_out = {"admob"};
        ads.start_and_preload();
        EXPECT_THAT(ads.calls(), ElementsAre("admob load_" + name));
        // The failure is only moments old, so this step must not reach the network.
        step(ads.lib_ads);
        EXPECT_THAT(ads.calls(), IsEmpty());

        // The recorded failure now lies three hours ahead of the clock. A plain comparison with
        // that moment would let the hook rest for three hours and a minute.
        ads.platform.clock.skip(-3h);
        step(ads.lib_ads);
        EXPECT_THAT(ads.calls(), ElementsAre("admob load_" + name));
    }
}

TEST(Interstitials, MoveOnFromASilentNetworkAndDropItsLateAnswer) {
    AdLayer ads(
        configuration({hook("admob", "interstitial", 1), hook("kidoz", "interstitial", 2)}));
    ads.silent = {"admob", "kidoz"};
    ads.start_and_preload();

    // A place that offers no ads leaves the cycle alone; asking at a known place while admob is
    // silent makes it move on to kidoz.
    EXPECT_FALSE(ads.lib_ads.show_interstitial("elsewhere"));
    EXPECT_THAT(ads.calls(), ElementsAre("admob load_interstitial"));
    EXPECT_FALSE(ads.lib_ads.show_interstitial("new_customer"));
    EXPECT_THAT(ads.calls(), ElementsAre("kidoz load_interstitial"));

    // By now kidoz is the one being waited for, so the answer of admob must not mark the unit as
    // loaded.
    ads.reply(unit, AdAction::preload, true, "admob");
    EXPECT_FALSE(ads.lib_ads.is_interstitial_available());
    ads.reply(unit, AdAction::preload, true, "kidoz");
    EXPECT_TRUE(ads.lib_ads.is_interstitial_available());
}

// Each unit's cycle moves on from a network that keeps it waiting to one that lacks the type, and
// stops there. The late answer of the first is then nobody's, and the next step goes on.
TEST(FullScreenAds, DropALateAnswerOnceTheirCycleHasStoppedAtANetworkWithoutTheirType) {
    struct Case {
        AdUnit unit;
        AdType type;
        std::string name;
    };
    const Case cases[] = {{AdUnit::interstitial, AdType::interstitial, "interstitial"},
                          {AdUnit::video, AdType::rewarded_video, "rewarded_video"}};
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        AdLayer ads(configuration({hook("admob", row.name, 1), hook("kidoz", row.name, 2),
                                   hook("unityads", row.name, 3)}));
        ads.silent = {"admob"};
        ads.lacking = {{"kidoz", {row.type}}};
        // Makes the unit take one step in its cycle. An interstitial is moved on by an attempt to
        // show it, a video by a preload, and both report that nothing is ready yet.
        const auto step = [&] {
            return row.unit == AdUnit::video
                       ? ads.lib_ads.preload_video()
                       : ads.lib_ads.show_interstitial("new_customer", {.force = true});
        };
        const auto show = [&] {
            if (row.unit == AdUnit::video) {
                ads.lib_ads.show_video();
            } else {
                EXPECT_TRUE(ads.lib_ads.show_interstitial("new_customer", {.force = true}));
            }
        };
        ads.start_and_preload();
        EXPECT_THAT(ads.calls(), ElementsAre("admob load_" + row.name));

        EXPECT_FALSE(step());
        // The cycle has left admob and stands at kidoz, which made no call. If this answer were
        // accepted, the unit would count as loaded for a network that has nothing to show.
        ads.reply(row.unit, AdAction::preload, true, "admob");
        EXPECT_FALSE(ads.lib_ads.state.road_map[row.unit].loaded());
        EXPECT_THAT(ads.video_events, IsEmpty());

        // The cycle goes on to unityads, which answers at once, so the show that follows finds an
        // ad.
        step();
        show();
        EXPECT_THAT(ads.calls(),
                    ElementsAre("unityads load_" + row.name, "unityads show_" + row.name));
    }
}

// The play edition's road map: house ads before admob, each with a cap of 1. Once both have been
// shown, the next cycle asks the house ads again, and until they answer there is nothing to show.
TEST(FullScreenAds, AreNotLoadedWhileANewCycleWaitsForAHookThatLoadedBefore) {
    struct Case {
        AdUnit unit;
        std::string name;
        /// Without one, the edition's own configuration.
        Json served;
        /// What a show finds to do meanwhile, and who shows the next ad.
        std::vector<std::string> step;
        std::string next;
    };
    const Case cases[] = {
        {AdUnit::interstitial, "interstitial", {}, {"admob load_interstitial"}, "admob"},
        {AdUnit::video,
         "rewarded_video",
         configuration({hook("morvik", "rewarded_video", 1), hook("admob", "rewarded_video", 2)}),
         {},
         "morvik"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // An empty "served" value leaves the layer with the configuration of the edition itself.
        AdLayer ads(row.served);
        const auto loaded = [&] {
            return row.unit == AdUnit::video ? ads.lib_ads.is_video_ready()
                                             : ads.lib_ads.is_interstitial_available();
        };
        const auto show = [&] {
            if (row.unit == AdUnit::video) {
                ads.lib_ads.show_video();
            } else {
                ads.lib_ads.show_interstitial("new_customer", {.force = true});
            }
        };
        const std::string load = " load_" + row.name, shown = " show_" + row.name;
        ads.start_and_preload();
        // Silenced only after the preload, so the first request to morvik is answered and the one
        // of the second cycle is not.
        ads.silent = {"morvik"};
        // Two rounds use up both caps: morvik shows, then admob, and the closing of admob's ad
        // begins the cycle that asks morvik again.
        for (int i = 0; i < 2; ++i) {
            show();
            ads.reply(row.unit, AdAction::closed);
            ads.wait(11s);
        }
        EXPECT_THAT(ads.calls(), ElementsAre("morvik" + load, "morvik" + shown, "admob" + load,
                                             "admob" + shown, "morvik" + load));

        // Both hooks have loaded before, but those ads are spent, so the old success must not
        // count for the new cycle.
        EXPECT_FALSE(loaded());
        show();
        EXPECT_THAT(ads.calls(), testing::ElementsAreArray(row.step));
        ads.reply(row.unit, AdAction::preload, true, "morvik");
        EXPECT_TRUE(loaded());
        // The interstitial had moved on to admob, which loaded, so the answer of morvik changes
        // nothing and admob shows. The video had kept waiting for morvik, so there the same answer
        // supplies the ad.
        show();
        EXPECT_THAT(ads.calls(), ElementsAre(row.next + shown));
    }
}

TEST(Interstitials, KeepTheirDistance) {
    // With 0 the first attempt has to wait out the distance as well; with 1 it succeeds at once.
    for (const int may_be_first : {0, 1}) {
        AdLayer ads(configuration({hook("admob", "interstitial", 1, {{"s", may_be_first}})}));
        const auto show = [&] { return ads.lib_ads.show_interstitial("new_customer"); };
        ads.start_and_preload();
        ASSERT_EQ(show(), may_be_first);

        ads.wait(may_be_first ? 30s : 0s);
        if (may_be_first) ads.reply(unit, AdAction::closed);
        // The distance runs from the closing and not from the showing, which is why the ad stays
        // open for 30 s first. Without an earlier ad it runs from 5 s after the launch.
        const Date last = may_be_first ? ads.platform.clock.date() : Headless::default_launch + 5s;
        ASSERT_TRUE(ads.wait_until(show, 2min));
        EXPECT_EQ(ads.platform.clock.date(), last + 60s);
        // The saved time is that of the show just made, not of the closing before it.
        EXPECT_EQ(ads.document("lib_ads_data.json")["last_suspend"],
                  (last + 60s).time_since_epoch().count());
    }
}

TEST(Interstitials, ComeWithEverySeventhChangeOfScene) {
    AdLayer ads(configuration({hook("admob", "interstitial", 1, {{"s", 1}})}, {{"tba", 1}}));
    ads.start_and_preload();
    for (int change = 1; change <= 14; ++change) {
        // The changes come 2 s apart, so the second ad follows the first after 14 s, well below
        // the usual 60 s: here the count alone decides, at 7 and at 14.
        EXPECT_EQ(ads.lib_ads.change_scene("new_customer"), change % 7 == 0) << change;
        if (change == 7) ads.reply(unit, AdAction::closed);
        ads.wait(2s);
    }
    EXPECT_THAT(ads.calls(), testing::Contains("admob show_interstitial").Times(2));
}

TEST(Interstitials, CoverTheGameBrieflyOnAScreenWithANotch) {
    AdLayer ads(configuration({hook("admob", "interstitial")}), {.setup = {.panel = tall_phone}});
    const auto covered = [&] { return ads.content().find("ad_loading_screen") != nullptr; };
    ads.start_and_preload();

    ads.lib_ads.show_interstitial("new_customer", {.force = true});
    // A tap right after the cover has appeared must not remove it; the closing of the ad does.
    ads.tap(Screen::centre);
    EXPECT_TRUE(covered());
    ads.reply(unit, AdAction::closed);
    EXPECT_FALSE(covered());

    // Opened without an ad, the cover has two other ways to go: a tap once 600 ms have passed, or
    // by itself within 2100 ms.
    ads.lib_ads.show_ad_loading_screen(true);
    ads.wait(600ms);
    ads.tap(Screen::centre);
    EXPECT_FALSE(covered());

    ads.lib_ads.show_ad_loading_screen(true);
    ads.wait(2100ms);
    EXPECT_FALSE(covered());
}

TEST(Interstitials, SilenceTheGameOnIosUnlessTheyAreHouseAds) {
    AdLayer ads(configuration({hook("admob", "interstitial")}),
                {.build = {.edition = Edition::itunes}});
    ads.start();
    ads.core.sounds.toggleMusic(false);
    const Channel music = ads.core.sounds.bgMusic("bg_music");

    // A reply from the house ads leaves the volume at 1, whereas the same reply from admob turns
    // the game down.
    ads.reply(unit, AdAction::displayed, {}, "morvik");
    EXPECT_EQ(ads.platform.audio.master_volume(), 1);
    ads.reply(unit, AdAction::displayed);
    ads.reply(unit, AdAction::closed);
    // The sound returns about a second after the closing: at 900 ms the game is still silent, at
    // 1100 ms it is back at full volume.
    ads.wait(900ms);
    EXPECT_EQ(ads.platform.audio.master_volume(), 0.0001);
    ads.wait(200ms);
    EXPECT_EQ(ads.platform.audio.master_volume(), 1);
    // Restoring the volume must not start the music that was switched off before the ad.
    EXPECT_TRUE(music.paused());
}

}  // namespace
}  // namespace zarvelo
