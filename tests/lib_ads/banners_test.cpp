/*
 * Checks when banners and panels are loaded, shown, hidden and tried again, using an ad layer
 * whose networks and clock the test controls. Each test configures hooks, starts the layer, and
 * acts as the game, the player or a network. Reading calls() also empties the record, so each
 * check covers what happened since the one before.
 */
#include "lib_ads/ad_layer.hpp"

namespace zarvelo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Banners, StayWithAHookUntilItFailsOrTheNextIsAskedFor) {
    AdLayer ads(configuration({hook("admob", "banner", 1), hook("kidoz", "banner", 2)}));
    ads.start_and_preload();
    ads.lib_ads.show_banner();
    ads.lib_ads.show_banner({.next = true});
    EXPECT_THAT(ads.calls(),
                ElementsAre("admob load_banner", "admob load_banner", "kidoz load_banner"));

    // After kidoz the search wraps round to admob, tries each hook once and stops. The next
    // attempt then comes between 89 and 91 seconds later.
    ads.sold_out = {"admob", "kidoz"};
    ads.lib_ads.show_banner({.next = true});
    EXPECT_THAT(ads.calls(), ElementsAre("admob load_banner", "kidoz load_banner"));
    ads.sold_out = {};
    ads.wait(89s);
    EXPECT_THAT(ads.calls(), IsEmpty());
    ads.wait(2s);
    EXPECT_THAT(ads.calls(), testing::SizeIs(1));
}

TEST(Banners, ComeBackAfterAnAdOnlyIfTheGameHasNotHiddenThem) {
    AdLayer ads(configuration({hook("admob", "banner"), hook("kidoz", "interstitial")}));
    ads.start_and_preload();
    ads.calls();
    const Weak<Node> border = *ads.content().find("banner_bg");

    ads.lib_ads.show_interstitial("new_customer", {.force = true});
    EXPECT_FALSE(border->visible);
    ads.reply(AdUnit::interstitial, AdAction::closed);
    ads.wait(1100ms);
    EXPECT_TRUE(border->visible);
    EXPECT_THAT(ads.calls(),
                ElementsAre("admob hide_banner", "kidoz show_interstitial", "admob load_banner"));

    ads.lib_ads.hide_banner();
    // The same reply as before must not bring the banner back now, since the game itself hid it.
    ads.reply(AdUnit::interstitial, AdAction::closed);
    ads.wait(1100ms);
    EXPECT_FALSE(border->visible);
    ads.lib_ads.hide_banner({.destroy = true});
    EXPECT_FALSE(border);
    EXPECT_THAT(ads.calls(), ElementsAre("admob hide_banner", "admob destroy_banner"));
}

TEST(Banners, HaveABorderThatKeepsTouchesFromTheGame) {
    // The y values lie 20 outside a height of 480, at the top by default or at the bottom. The
    // second tap goes to 480 - y, the opposite edge: 500 for -20, and -20 for 500.
    for (const auto& [par, y] : {std::pair{"", -20.0}, {R"({"yAlign": "bottom"})", 500.0}}) {
        AdLayer ads(configuration({hook("admob", "banner", 1, {{"par", par}})}));
        int touches = 0;
        ads.platform.events.listen<Touch>(ads, [&](const Touch& t) { touches += t.began(); });
        ads.start();

        ads.tap({160, y});
        EXPECT_EQ(touches, 0);
        ads.tap({160, 480 - y});
        EXPECT_EQ(touches, 1);
    }
}

TEST(Panels, LoadInTheBackgroundAndShowOnlyWhenAskedFor) {
    AdLayer ads(configuration(
        {hook("admob", "panel", 1), hook("kidoz", "panel", 2), hook("morvik", "interstitial")}));
    ads.sold_out = {"admob"};
    ads.start_and_preload();
    EXPECT_THAT(ads.calls(),
                ElementsAre("admob load_panel", "kidoz load_panel", "morvik load_interstitial"));

    EXPECT_FALSE(ads.lib_ads.show_panel({.keep = true}));
    ads.lib_ads.show_interstitial("new_customer", {.force = true, .no_panel_next = true});
    // no_panel_next uses up one request: this one is refused, and the next is served by kidoz, as
    // admob is sold out.
    EXPECT_FALSE(ads.lib_ads.show_panel());
    EXPECT_TRUE(ads.lib_ads.show_panel());
    EXPECT_THAT(ads.calls(), ElementsAre("admob hide_panel", "kidoz hide_panel",
                                         "morvik show_interstitial", "kidoz show_panel"));
}

}  // namespace
}  // namespace zarvelo
