/*
 * Checks how a layout becomes a view and how that view is closed. The arithmetic tests call the
 * layout functions directly, while the others send a layout through the server, the cache and the
 * display, then inspect the nodes that come out. Nodes carry the number of their item after
 * sorting, counted from 1, which is how the tests find them. The later tests drive the open view
 * with keys, taps and drags and compare the replies to the ad core with the links that were
 * opened.
 */
#include "core/parental_gate_dialog.hpp"
#include "lib_ads/house_ads/stand.hpp"
#include "lib_ads/lib_ads_morvik/arithmetic.hpp"

namespace zarvelo {

// GoogleTest finds this by the namespace of its argument, so it has to stand outside the unnamed
// namespace; inside, failures would not print the four edges this way.
void PrintTo(const Bounds& b, std::ostream* out) {
    *out << b.left << ", " << b.top << " to " << b.right << ", " << b.bottom;
}

namespace {

using namespace testing;
using namespace house_ads;

/// The view is 320 by 568.
struct HouseAdView : Test, HouseAdStand {
    // Bounds are measured from the view's centre but touches from the corner of the content, so
    // the centre is added back.
    Point place_of(std::string_view name) { return bounds_of(name).centre() + Screen::centre; }
    // In the view of 568, the first block reaches from -284 to -184 and the second takes the rest,
    // down to 284. The expected places below rest on these edges.
    Group* show_items(const Json& items) {
        return show({{"blocks", R"([{"h": 100}, {}])"_json}, {"items", items}});
    }
};

TEST(HouseAdArithmetic, BlocksAreStackedUntilTheViewIsFull) {
    constexpr Bounds view{-100, -200, 100, 200};
    // The view is 200 by 400. A block without a usable size takes all that is left, so in the
    // second case 100 and the remaining 300 fill the view and the third block is dropped. Two
    // blocks of 300 become 300 and 100. A landscape layout divides the width and ignores "h", and
    // an unknown type yields no blocks.
    const std::pair<const char*, std::vector<Bounds>> cases[] = {
        {R"({})", {view}},
        {R"({"blocks": [{"h": "100"}, {}, {"h": 50}]})",
         {{-100, -200, 100, -100}, {-100, -100, 100, 200}}},
        {R"({"blocks": [{"h": 300}, {"h": 300}, {"h": 1}]})",
         {{-100, -200, 100, 100}, {-100, 100, 100, 200}}},
        {R"({"type": "landscape", "blocks": [{"w": 50, "h": 9}, {"w": -1}]})",
         {{-100, -200, -50, 200}, {-50, -200, 100, 200}}},
        {R"({"type": "round", "blocks": [{"h": 100}]})", {}},
    };
    for (const auto& [layout, blocks] : cases) {
        EXPECT_EQ(blocks_of(*read_template({{"layout", Json::parse(layout)}}), view), blocks)
            << layout;
    }
}

TEST(HouseAdArithmetic, StarsFillByTenthsAndUsersAreCountedInThousands) {
    // Frame 1 is an empty star and frame 11 a full one, with a step for each tenth. A rating of
    // 4.26 fills four stars and leaves 2.6 tenths, which become 3 and so frame 4; the half tenth
    // of 0.05 already shows as frame 2. Ratings outside the range end at all full or all empty.
    const std::pair<double, std::vector<int>> ratings[] = {{4.26, {11, 11, 11, 11, 4}},
                                                           {1.95, {11, 11, 1, 1, 1}},
                                                           {0.05, {2, 1, 1, 1, 1}},
                                                           {1e300, {11, 11, 11, 11, 11}},
                                                           {-1, {1, 1, 1, 1, 1}}};
    for (const auto& [rating, expected] : ratings) {
        std::vector<int> frames;
        for (const Star& star : stars_for(rating, {})) frames.push_back(star.frame);
        EXPECT_EQ(frames, expected) << rating;
    }
    EXPECT_NEAR(stars_for(5, {})[4].centre.x, -102.5 + 74 - 5.56, 1e-9);

    // Only the whole part is grouped, while the sign and the fraction stay. The last case shows
    // the cap of fourteen nines.
    const std::pair<double, const char*> counts[] = {
        {999, "999"}, {1e6, "1 000 000"}, {-123456.5, "-123 456.5"}, {1e300, "99 999 999 999 999"}};
    for (const auto& [count, text] : counts) EXPECT_EQ(in_thousands(count), text);
}

TEST_F(HouseAdView, PlacesAnItemByItsRules) {
    // The item is 40 by 20 unless a row changes it, and the corners count from the view's centre.
    // In the first row y is 5 + 1 - 10 = -4, half the height being taken off. Edges are switches
    // and not distances: "right": 1 gives 160 - 40 = 120, and "left": 0 still counts where false
    // does not. In a group the edges are ignored, so x is 30 + 5 - 20 = 15. Fixed coordinates are
    // pushed back into the view, and an item that is too wide keeps to the left edge.
    const std::pair<const char*, Point> top_left_corners[] = {
        {R"({"position": null, "x": 10, "y": 5, "anchor_x": 0, "offset_y": 1})", {10, -4}},
        {R"({"block": 1})", {-20, -10}},
        {R"({"block": 1, "left": 0, "bottom": ""})", {-160, -204}},
        {R"({"block": 2, "left": false, "right": 1, "top": 1, "anchor_y": 0.5})", {120, -194}},
        {R"({"block": 9, "bottom": 1})", {-20, 264}},
        {R"({"block": 1, "block_align": 1, "align_x": 0})", {-180, -244}},
        {R"({"block": 1, "block_align": 1, "align_mode": "space", "align_x": 1, "align_y": 0})",
         {120, -284}},
        {R"({"block_align": 1, "layer_x": 50, "layer_y": 50})", {-20, -10}},
        {R"({"group": "g", "group_x": 30, "x": 5, "left": 1})", {15, -10}},
        {R"({"layer": "", "group": "", "group_x": 30, "x": 5, "left": 1})", {15, -10}},
        {R"({"position": "fixed", "x": 900, "y": -900, "fix_coords": 1})", {120, -284}},
        {R"({"position": "fixed", "x": 900, "w": 400, "fix_coords": 1})", {-160, -10}},
    };
    for (const auto& [fields, corner] : top_left_corners) {
        Json item = R"({"type": "rect", "w": 40, "h": 20, "position": "relative"})"_json;
        // In a merge patch null removes a key, so "position": null tests an item that has no
        // position at all.
        item.merge_patch(Json::parse(fields));
        ASSERT_TRUE(show_items(Json::array({item})));
        EXPECT_EQ(bounds_of("1"), Bounds::from_corner(corner, {item["w"], 20})) << fields;
    }
}

TEST_F(HouseAdView, SortsItemsLeavesOutWhatCannotBeMadeAndLetsControlsMoveTheRest) {
    // Sorting by "z" gives the order c, d, e, f, g, h, b, a, with "9" read as a number, so c is
    // found as "1" and b as "7". The "object_id" of h also means this number: 5 is g, the cover.
    ASSERT_TRUE(show_items(R"({
        "a": {"z": "9", "type": "rect", "w": 10, "h": 10, "layer": "top", "layer_x": 7},
        "b": {"z": 8, "type": "rect", "w": 20, "h": 20, "layer": "top", "layer_x": 99},
        "c": {"type": "rating", "position": "relative", "block": 1},
        "d": {"z": 2, "asset": "unknown"},
        "e": {"z": 3, "type": "video"},
        "f": {"z": 4, "type": "control", "object": "groups", "object_id": "unknown"},
        "g": {"z": 5, "asset": "cover"},
        "h": {"z": 6, "type": "control", "object": "items", "object_id": 5, "y": 40, "blur": 8}
    })"_json));
    // The rating sits in the middle of the first block, at (-284 - 184) / 2 = -234, and is
    // compared with a tolerance because its place is a sum of fractions.
    EXPECT_NEAR(bounds_of("1").centre().x, 0, 1e-9);
    EXPECT_NEAR(bounds_of("1").centre().y, -234, 1e-9);
    EXPECT_EQ(dynamic_cast<Text&>(*view()->find("users_cnt")).text(), "1 250 000");
    EXPECT_EQ(dynamic_cast<Sprite&>(*view()->find("star_5")).frame(), 4);
    // An unknown asset, an unknown type and the two controls leave no node, yet they use up their
    // numbers.
    for (const char* left_out : {"2", "3", "4", "6"}) EXPECT_FALSE(view()->find(left_out));
    EXPECT_EQ(bounds_of("5"), Bounds::around({0, 40}, {320, 568}));
    EXPECT_EQ(dynamic_cast<Image&>(*view()->find("5")).blur, 8);
    // Both items of the layer follow the 7 given by a, not the 99 of b.
    EXPECT_EQ(bounds_of("7"), Bounds::around({7, 0}, {20, 20}));
    EXPECT_EQ(view()->children().back()->name, "top");
}

TEST_F(HouseAdView, ATemplateReachesOnlyKnownPropertiesAndWithinBounds) {
    ASSERT_TRUE(show_items(R"([
        {"asset": "cover", "w": 1e300, "h": -5, "blur": 1e9, "effect": {"name": "tint"},
         "custom_params": {"alpha": 7, "rotation": 30, "scale": 1e9, "name": "x", "visible": false}},
        {"asset": "cover", "effect": {"name": "tint", "params": {"color": {"g": 0.5, "b": -1}}}},
        {"asset": "cover", "effect": {"name": "blur", "params": {"size": 12}}},
        {"asset": "cover", "effect": {"name": "melt", "params": {"size": 12}}}])"_json));
    const auto image = [&](const char* name) -> Image& {
        return dynamic_cast<Image&>(*view()->find(name));
    };
    // Oversized values stop at the limit and negative ones at 0. The item is still found as "1",
    // so the "name" among its custom parameters had no effect.
    EXPECT_THAT(image("1").size(), FieldsAre(Layout::max_length, 0));
    EXPECT_EQ(image("1").blur, Layout::max_blur);
    EXPECT_EQ(std::tuple(image("1").alpha, image("1").rotation, image("1").scale_y),
              std::tuple(1, 30, 16));
    EXPECT_FALSE(image("1").visible);
    // A missing colour part counts as 1 and a negative one as 0.
    EXPECT_EQ(image("2").color, (Color{1, 0.5, 0}));
    EXPECT_EQ(image("3").blur, 12);
    EXPECT_EQ(image("4").blur, 0);

    ASSERT_TRUE(show_items(Json(20'000, {{"type", "rect"}})));
    // The items beyond the limit are left out; the 3 are the other nodes of the view.
    EXPECT_EQ(view()->descendants(), 3 + Layout::max_items);
}

TEST_F(HouseAdView, AnyValueInAnyFieldCanBeDrawnAndClosed) {
    init();
    wait(2s);
    // Counted after init() and a pause, so that what initialization keeps alive is not taken for a
    // leak at the end.
    const Live before = live();
    // Flattening gives a pointer for each leaf. Every round changes one leaf of a fresh layout, so
    // a failure names a single field and value.
    const Json fields = HouseAdServer::card_layout().flatten();
    for (const Json& value : R"([null, false, "", -1e300, 1e300, 0, [[]], {"x": {}}])"_json) {
        for (const auto& [pointer, original] : fields.items()) {
            SCOPED_TRACE(pointer + " = " + value.dump());
            Json layout = HouseAdServer::card_layout();
            layout[Json::json_pointer(pointer)] = value;
            ASSERT_TRUE(show(layout));
            if (value.is_number() && original.is_number()) platform.graphics.capture();
        }
    }
    // The back key is ignored during the first second. One press must then bring the count back,
    // so none of the views shown before may have stayed alive.
    wait(1s);
    back();
    EXPECT_EQ(live(), before);
}

TEST_F(HouseAdView, ACacheDamagedAfterTheLoadIsADisplayErrorThatNobodyIsTold) {
    const std::pair<std::optional<std::string>, const char*> cases[] = {
        {std::nullopt, "Creative data error"},
        {R"({"layout": )", "Creative creation error"},
        {R"({"layout": 5})", "Creative creation error"}};
    for (const auto& [content, info] : cases) {
        ASSERT_EQ(load(), "loaded");
        // Drops the requests of the load itself, so the empty list below speaks only of the failed
        // show. The replies were already taken by load().
        requests();
        content ? platform.files.write("xpcache/card", *content)
                : platform.files.remove("xpcache/card");
        house_ads.show_interstitial(hook);

        EXPECT_EQ(events.back().extras.info, info);
        EXPECT_FALSE(view() || core.KEY_EVENT_BLOCKED);
        EXPECT_THAT(actions(), IsEmpty());
        EXPECT_THAT(requests(), IsEmpty());
    }

    expects_missing_assets = true;
    ASSERT_EQ(load(), "loaded");
    platform.files.write("xpcache/get-hd.png", "rubbish");
    house_ads.show_interstitial(hook);
    // One damaged picture costs only its own item: "6" is missing, while "7", the close control,
    // remains and the view opens.
    EXPECT_TRUE(view()->find("7") && !view()->find("6"));
}

TEST_F(HouseAdView, TheBackKeyClosesItAfterASecond) {
    ASSERT_TRUE(show());
    // Back is tried at 900 ms and again at a full second; only the second press works, and another
    // key does nothing even then.
    wait(900ms);
    back();
    EXPECT_TRUE(view() && core.KEY_EVENT_BLOCKED);
    wait(100ms);
    press("q");
    EXPECT_TRUE(view());
    back();
    EXPECT_FALSE(view() || core.KEY_EVENT_BLOCKED || content().find("bg_overlay"));
    EXPECT_THAT(actions(), ElementsAre("displayed", "closed"));
}

TEST_F(HouseAdView, OnlyATouchThatBeganOnTheCloseControlClosesIt) {
    ASSERT_TRUE(show());
    const Point beside{10, 100}, close = place_of("7");
    drag(beside, close);
    ASSERT_TRUE(view());
    // The finger lifts over the centre, where a plain tap would follow the link, but the touch
    // belongs to the control on which it began.
    drag(close, Screen::centre);
    EXPECT_THAT(actions(), ElementsAre("displayed", "closed"));
    EXPECT_THAT(urls, IsEmpty());
}

TEST_F(HouseAdView, TheLinkLiesBehindTheParentalGate) {
    core.morvik_settings.parental_gate = true;
    ASSERT_TRUE(show());
    // After this second the back key could close the ad as well, so the next check proves that it
    // reached only the dialog.
    wait(1s);
    tap(place_of("6"));
    back();
    ASSERT_TRUE(view() && !core.parental_gate.open_dialog());
    EXPECT_THAT(urls, IsEmpty());

    tap(place_of("6"));
    ParentalGateDialog& gate = *core.parental_gate.open_dialog();
    for (const char digit : std::to_string(gate.question.sum())) {
        tap(gate.find(std::string{"button_"} + digit)->to_content());
    }
    tap(gate.find("continue")->to_content());
    ASSERT_TRUE(wait_until([&] { return !view(); }));
    EXPECT_THAT(actions(), ElementsAre("displayed", "clicked", "closed"));
    EXPECT_THAT(urls, SizeIs(1));
}

TEST_F(HouseAdView, ALinkThatIsNoWebOrStorePageIsNotOpened) {
    server.offer({{"assets", {{"url", "file:///etc/passwd"}}}});
    ASSERT_EQ(load(), "loaded");
    house_ads.show_interstitial(hook);
    tap(Screen::centre);
    // The tap still closes the view; only the opening of the address is refused.
    EXPECT_FALSE(view());
    EXPECT_THAT(urls, IsEmpty());
}

TEST(HouseAdWithoutABackKey, IsNotShownUnlessItHasACloseControl) {
    HouseAdStand stand({.setup = {.device = {.platform = PlatformKind::ios}}});
    // This item can only follow the link, so without a back key the player could not leave the ad.
    EXPECT_FALSE(stand.show(R"({"items": [{"asset": "cover", "touch_id": "action"}]})"_json));
    EXPECT_FALSE(stand.content().find("bg_overlay"));
    EXPECT_TRUE(stand.show());
}

}  // namespace
}  // namespace zarvelo
