/*
 * Checks the helpers that fit the design area to a screen, and small ones for text, colour, random
 * numbers and debug output. The screen tests build a new device and `Core` for each panel, then
 * compare the computed origins, offsets and nodes with a table. The others call one helper
 * directly with inputs chosen for their edge cases.
 */
#include "core/utils.hpp"

#include <nlohmann/json.hpp>

#include "core/core.hpp"
#include "support/device.hpp"

namespace zarvelo {
namespace {

using testing::ElementsAre;

TEST(ScreenFitting, WhatLiesBeyondTheDesignAreaIsBlack) {
    const struct {
        Panel panel;
        Point origin;
        std::vector<Point> bars;
        Size bar_size;
    } screens[] = {
        {{320, 704}, {0, -112}, {}, {}},
        {{320, 750}, {0, -112}, {{160, -123.5}, {160, 603.5}}, {320, 23}},
        {{384, 480}, {-20, 0}, {{-26, 240}, {346, 240}}, {12, 480}},
    };
    for (const auto& [panel, origin, bars, bar_size] : screens) {
        TestDevice device({.panel = panel});
        const Core core(device.platform);
        EXPECT_EQ(utils::get_safe_origin(core), origin.x);
        EXPECT_EQ(utils::calcY(core, 0), origin.y);

        std::vector<Point> found;
        for (const auto& node : device.content().children()) {
            // Nodes that draw nothing of their own have empty bounds and are not bars.
            if (node->local_bounds().empty()) continue;
            found.push_back(node->position());
            EXPECT_EQ(node->local_bounds().size(), bar_size);
        }
        EXPECT_EQ(found, bars);
    }
}

TEST(ScreenFitting, TheSafeOffsetIsASingleInsetOrHalfOfTwo) {
    for (const auto& [top, bottom, offset] :
         {std::tuple{0, 0, 0}, {80, 0, 40}, {0, 60, 30}, {80, 60, 35}}) {
        TestDevice device({.panel = {.inset_top = top, .inset_bottom = bottom}});
        const Core core(device.platform);
        // Insets of 80 and 60 give 40 and 30 when alone; together they give the mean of those, 35.
        EXPECT_EQ(utils::get_safe_offset(core, Orientation::portrait), offset);
        EXPECT_EQ(utils::get_safe_width(core), 320);
    }
}

TEST(ScreenFitting, AThumbMaskCoversTheSameOnEveryScreen) {
    const std::string mask = "images/orthodontist/xray_mask";
    for (const auto& [panel, file, original_scale] :
         {std::tuple{Panel{480, 800}, mask + ".png", 1.0}, {Panel{}, mask + "-hd.png", 0.5}}) {
        TestDevice device({.panel = panel});
        Group& thumb = device.content().add<Group>();
        utils::set_thumb_mask(thumb, mask, {.scale = 2, .scale_y = 3, .offset_x = 4});
        ASSERT_TRUE(thumb.mask->file);
        EXPECT_EQ(thumb.mask->file->variant, file);
        EXPECT_EQ(thumb.original_scale, original_scale);

        // The plain picture is the yardstick on both screens. If the file in use is twice as wide,
        // its mask scale must be 1 to cover what a scale of 2 covers with the plain one.
        const Size shown = device.platform.images.find(mask + ".png")->size;
        const Size covered = thumb.mask->file->size;
        EXPECT_EQ(covered.width * thumb.mask->scale_x, 2 * shown.width);
        EXPECT_EQ(covered.height * thumb.mask->scale_y, 3 * shown.height);
        EXPECT_EQ(thumb.mask->x, 4);
    }
}

TEST(ScreenFitting, ABannerTakesRoomOnlyWithAdverts) {
    TestDevice device;
    Core core(device.platform);
    core.morvik_settings.ads_offset = 50;
    // An offset alone changes nothing until `showAds` is set, and even then the bottom does not
    // move by it.
    EXPECT_EQ(utils::calcY(core, 44), 0);
    core.morvik_settings.showAds = true;
    EXPECT_EQ(utils::calcY(core, 44), 50);
    EXPECT_EQ(utils::calcYBottom(core, 480), 524);
}

TEST(Utils, TextsAndColours) {
    // Empty parts at either end are dropped, but one between two separators is kept.
    EXPECT_THAT(utils::split("~a~~b~", "~"), ElementsAre("a", "", "b"));
    // The separator counts as a whole, not as a set of characters.
    EXPECT_THAT(utils::split("a<=>b", "<=>"), ElementsAre("a", "b"));
    EXPECT_THAT(utils::split(""), ElementsAre());
    EXPECT_EQ(utils::formatTime(725s), "0:12:05");
    // Hours run on past 24 and do not wrap into days.
    EXPECT_EQ(utils::formatTime(30h + 59s), "30:00:59");
    EXPECT_EQ(utils::rgb2lua({255, 0, 51}), (Color{1, 0, 0.2, 1}));
}

TEST(Utils, ADifferentRandomNumberIsAnyButTheOne) {
    Random random;
    std::set<int> drawn;
    for (int i = 0; i < 100; ++i) drawn.insert(utils::different_random(random, 5, 3));
    // With 3 ruled out of 1 to 5, four numbers remain, and 100 draws are ample to meet each of
    // them.
    EXPECT_THAT(drawn, ElementsAre(1, 2, 4, 5));
    // The only number in this range is the one ruled out, so the call must throw, as there is
    // nothing to draw.
    EXPECT_THROW(utils::different_random(random, 2, 2, 2), std::invalid_argument);
}

TEST(Utils, OnlyADebugBuildDumpsTables) {
    TestDevice device;
    Core core(device.platform);
    const auto table = R"({"a": true, "b": {"c": "d"}})"_json;
    utils::print_r(core, table);
    core.morvik_settings.debug = true;
    utils::print_r(core, table, ">");
    // Just the second call shows up. The setting was changed after `Core` was built, so it is read
    // at the time of the call.
    EXPECT_THAT(device.log_lines(), ElementsAre(">    [a] => true", ">    [b] => {",
                                                ">        [c] => d", ">        }"));
}

}  // namespace
}  // namespace zarvelo
