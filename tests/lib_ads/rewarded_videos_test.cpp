/*
 * Drives rewarded videos from loading to the end of playback, with the test playing the provider's
 * part through reply and moving time with wait and away. What providers were asked is read from
 * calls(), and what the game was told from video_events. Providers answer loads by themselves
 * unless a test marks them sold out or silent.
 */
#include "lib_ads/ad_layer.hpp"

namespace zarvelo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr AdUnit unit = AdUnit::video;
const RewardedVideoEvent reward{AdAction::playback_ended, true};
const RewardedVideoEvent no_reward{AdAction::playback_ended, false};

TEST(RewardedVideos, RunAloneInAnEditionWithoutOtherAdverts) {
    const auto videos_only = [](Settings& settings) {
        settings.showAds = false;
        settings.force_show_rewarded = true;
    };
    AdLayer ads(configuration({hook("morvik", "interstitial"), hook("morvik", "banner"),
                               hook("morvik", "panel"), hook("admob", "rewarded_video", 1),
                               hook("kidoz", "rewarded_video", 2)}),
                {.adjust = videos_only});
    // admob has the lower number and is asked first; having nothing to give, it makes the request
    // move on to kidoz.
    ads.sold_out = {"admob"};
    ads.start_and_preload();
    ads.wait(2500ms);
    // Reading calls() also empties it, which is why the last check of this test starts at kidoz.
    EXPECT_THAT(ads.calls(), ElementsAre("admob load_rewarded_video"));
    ads.wait(1s);
    EXPECT_THAT(ads.video_events, ElementsAre(RewardedVideoEvent{AdAction::preload, false},
                                              RewardedVideoEvent{AdAction::preload, true}));

    EXPECT_TRUE(ads.lib_ads.is_video_ready());
    ads.lib_ads.show_video();
    EXPECT_FALSE(ads.lib_ads.is_video_ready());
    EXPECT_THAT(ads.calls(), ElementsAre("kidoz load_rewarded_video", "kidoz show_rewarded_video"));
}

TEST(RewardedVideos, TellTheGameHowTheyEnded) {
    AdLayer ads(configuration({hook("admob", "rewarded_video")}));
    ads.start_and_preload();
    const auto watch = [&](std::optional<bool> to_the_end) {
        // Drops the events of preloading and of the previous round, so that the result holds this
        // round alone.
        ads.video_events.clear();
        ads.reply(unit, AdAction::displayed);
        if (to_the_end) ads.reply(unit, AdAction::playback_ended, to_the_end);
        ads.reply(unit, AdAction::closed);
        return ads.video_events;
    };
    // Closing reports an unrewarded ending unless a reward came before it. So true gives one
    // event, a close alone gives one, and false gives two: its own and that of the close.
    EXPECT_THAT(watch(true), ElementsAre(reward));
    EXPECT_THAT(watch(std::nullopt), ElementsAre(no_reward));
    EXPECT_THAT(watch(false), ElementsAre(no_reward, no_reward));
}

TEST(RewardedVideos, KeepToEachPlacementsLimitsAcrossRuns) {
    // One limit is a string and the other a number, and both have to count.
    const char* par = R"({"gift": {"shows_per_hour": "2", "shows_per_day": 4},
                          "never": {"shows_per_day": 0}})";
    AdLayer ads(configuration({hook("admob", "rewarded_video", 1, {{"par", par}, {"cap", 9}})}));
    const auto ago = [](std::chrono::seconds time) {
        return (Headless::default_launch - time).time_since_epoch().count();
    };
    // The show of 25 hours ago lies outside the day and the one of 20 hours ago inside it, so
    // three of the four daily shows are left.
    ads.platform.files.write("lib_ads_data.json", Json{{"gift", {ago(25h), ago(20h)}}}.dump());
    const auto watch_all = [&] {
        int watched = 0;
        // The bound of 9 ends the loop even if no limit holds.
        for (; watched < 9 && ads.lib_ads.is_video_ready("gift"); ++watched) {
            ads.lib_ads.show_video("gift");
            ads.reply(unit, AdAction::playback_ended, true);
            ads.wait(4s);
        }
        return watched;
    };
    ads.start_and_preload();

    // The hourly limit stops this round at 2. An hour later the daily one allows 1 more: 1 + 2 + 1
    // = 4.
    EXPECT_EQ(watch_all(), 2);
    ads.away(1h);
    EXPECT_EQ(watch_all(), 1);
    // The same sum, so the entry of 25 hours ago has been dropped from the file.
    EXPECT_EQ(ads.document("lib_ads_data.json")["gift"].size(), 4);
    EXPECT_FALSE(ads.lib_ads.is_video_ready("never"));
    EXPECT_TRUE(ads.lib_ads.is_video_ready("unlimited"));
}

TEST(RewardedVideos, AreSentForOnceWhenTheLoadedOneHasExpired) {
    AdLayer ads(configuration({hook("admob", "rewarded_video")}));
    ads.start_and_preload();
    ads.calls();
    // The preloaded video is gone and admob no longer answers, so a request for a new one stays
    // open.
    ads.video_in_stock = false;
    ads.silent = {"admob"};

    // This call merely looks, whereas is_video_ready below also sends for a video when there is
    // none.
    EXPECT_FALSE(ads.lib_ads.check_is_video_ready("gift"));
    ads.wait(2s);
    EXPECT_THAT(ads.calls(), IsEmpty());
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(ads.lib_ads.is_video_ready("gift"));
        ads.wait(30s);
    }
    EXPECT_THAT(ads.calls(), ElementsAre("admob load_rewarded_video"));
}

}  // namespace
}  // namespace zarvelo
