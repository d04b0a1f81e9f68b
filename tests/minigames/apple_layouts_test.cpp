/*
 * Checks the apple layouts as plain data, without a scene, and then the deck that deals them out.
 * Layouts and apples are numbered from 1 here, while the arrays start at 0, hence the
 * subtractions.
 */
#include <set>

#include <gmock/gmock.h>

#include "core/mathlib.hpp"
#include "minigames/minigame_1/apple.hpp"
#include "minigames/minigame_1/layouts.hpp"

namespace zarvelo {
namespace {

TEST(AppleLayouts, EachHasItsApplesApartAndOnTheSmallestTable) {
    // Needs one entry for each layout, in order, since the layout number picks the entry.
    constexpr std::size_t counts[] = {6, 9, 8,  9,  13, 6,  6,  7,  7,  8,  8,  10, 10, 7,  9,
                                      8, 7, 15, 16, 10, 10, 13, 17, 11, 11, 16, 11, 17, 15, 12};
    // These bounds are for centres: the sides are drawn in by a radius, so that whole apples stay
    // between -160 and 160.
    const Bounds table{-160 + Apple::radius, Apple::radius + 2.5, 160 - Apple::radius, 300};
    for (int number = 1; number <= apple_layout_count; ++number) {
        SCOPED_TRACE(number);
        const auto& points = apple_layout(number).points;
        EXPECT_EQ(points.size(), counts[number - 1]);
        for (std::size_t i = 0; i < points.size(); ++i) {
            EXPECT_TRUE(table.contains(points[i]));
            // Two that touched would recolour each other before the first shot.
            for (std::size_t j = 0; j < i; ++j) {
                EXPECT_GT(lengthOf(points[i], points[j]), 2 * Apple::radius);
            }
        }
    }
}

TEST(AppleLayouts, GeneratedFiguresLieTheRightWayRound) {
    const struct {
        int layout, apple;
        Point place;
    } cases[] = {{6, 1, {-120, 30}},  {6, 3, {-37.1, 144.1}},  {9, 4, {1, 31}},
                 {18, 1, {0, 265}},   {18, 2, {45, 267.9}},    {18, 15, {100, 30}},
                 {20, 7, {120, 135}}, {23, 15, {0, 95}},       {24, 1, {-114.8, 238.8}},
                 {24, 3, {0, 180.6}}, {24, 7, {-106.6, 30.9}}, {24, 10, {56.9, 214.7}}};
    // The places are rounded to a tenth, which the tolerance of 0.1 allows for.
    for (const auto& [layout, apple, place] : cases) {
        EXPECT_LT(lengthOf(apple_layout(layout).points.at(apple - 1), place), 0.1)
            << "layout " << layout << ", apple " << apple;
    }
}

TEST(AppleLayouts, RunsBeginEasyAndNothingRepeatsUntilAllWereSeen) {
    Random random(1);
    LayoutDeck deck;
    std::set<int> seen;
    // Ten draws must give the ten layouts listed, so a single repeat would leave the set one
    // short.
    for (int run = 0; run < 10; ++run) seen.insert(deck.draw(random, 0));
    EXPECT_THAT(seen, testing::ElementsAre(1, 3, 4, 6, 11, 12, 13, 18, 19, 20));

    // With no easy one left, a run still gets a layout.
    seen.insert(deck.draw(random, 0));
    while (seen.size() < apple_layout_count) ASSERT_TRUE(seen.insert(deck.draw(random, 1)).second);
    // With the whole deck seen, dealing begins again, and a new run gets an easy layout once more.
    EXPECT_EQ(apple_layout(deck.draw(random, 0)).difficulty, 1);
}

}  // namespace
}  // namespace zarvelo
