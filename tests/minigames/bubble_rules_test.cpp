/*
 * Checks the bubble game's rules as plain functions: how much a level asks for, where a bubble may
 * go among obstacles, and which way a bee turns. No scene is needed, because obstacles and free
 * distances are handed in directly. The bee tests fix the random seed.
 */
#include <set>

#include <gmock/gmock.h>

#include "minigames/minigame_2/heading.hpp"
#include "minigames/minigame_2/rules.hpp"
#include "platform/random.hpp"

namespace zarvelo {
namespace {

TEST(BubbleRules, LevelsGiveAFewBubblesAndAskForLessAndLess) {
    std::vector<int> bubbles;
    for (int won = 0; won <= 12; ++won) bubbles.push_back(bubbles_for_level(won));
    EXPECT_THAT(bubbles, testing::ElementsAre(5, 6, 6, 6, 6, 7, 6, 7, 7, 7, 7, 8, 7));

    // The share falls with each of these steps until it reaches 30 at 25 wins, and stays there.
    for (const auto& [won, percent] : {std::pair{0, 73}, {1, 54}, {24, 31}, {25, 30}, {90, 30}}) {
        EXPECT_EQ(area_for_level(won, {10, 76}), percent);
    }
}

TEST(BubbleRules, OneObstaclePushesAndABubbleWithASecondSqueezes) {
    // The bubble tried has radius 25, so it meets one of radius 50 at a distance of 75. At 74 it
    // still passes; at 65 it is pushed out to 79. A bee counts as hit at 49 but not at 50, and
    // does not push.
    const Obstacles around{.room = {0, 0, 400, 400},
                           .bubbles = {{{100, 300}, 50}, {{230, 300}, 50}},
                           .bees = {{300, 100}}};
    const struct {
        const char* what;
        Point place;
        bool hit, squeezed;
        std::optional<Point> target;
    } cases[] = {
        {"in the open", {100, 100}, false, false, Point{100, 100}},
        {"in a corner", {5, 10}, true, false, Point{25, 25}},
        {"grazing a bubble", {100, 226}, false, false, Point{100, 226}},
        {"on a bubble", {100, 235}, true, false, Point{100, 221}},
        {"between two bubbles", {165, 290}, true, true},
        {"near a bee", {251, 100}, true, false, Point{251, 100}},
        {"clear of the bee", {250, 100}, false, false, Point{250, 100}},
    };
    for (const auto& [what, place, hit, squeezed, target] : cases) {
        SCOPED_TRACE(what);
        const Placement placement = around.collision({place, 25});
        EXPECT_EQ(placement.hit(), hit);
        EXPECT_EQ(placement.squeezed, squeezed);
        // A squeezed bubble has no place to go, so its case gives no target.
        if (!target) continue;
        EXPECT_NEAR(placement.target.x, target->x, 1e-9);
        EXPECT_NEAR(placement.target.y, target->y, 1e-9);
    }
    // Its centre is 72 from the bubble's, where 78 are needed, and it already touches the wall
    // behind it.
    EXPECT_TRUE(around.collision({{28, 300}, 28}).squeezed) << "between a bubble and a wall";
    // Here 71 of 78 are kept, and only 1 is left below it before the floor.
    EXPECT_FALSE(around.free_spot({{100, 371}, 28})) << "pushed into the floor";
}

TEST(BeeHeading, InTheOpenItLeavesTheWallNeitherUprightNorAsBefore) {
    Random random(1);
    std::set<int> chosen;
    // Sector n is probed at 10n + 5 degrees. Sectors 35, 0 and 1 are out as too close to the last
    // one, and 8 to 27, from 85 to 275 degrees, as upright or towards the wall.
    const HeadingSearch search{
        .last_sector = 0, .wall_side = -1, .far_enough = 320, .probe = [](double) { return 400; }};
    for (int i = 0; i < 300; ++i) chosen.insert(search_heading(search, random).value());
    EXPECT_THAT(chosen, testing::ElementsAre(2, 3, 4, 5, 6, 7, 28, 29, 30, 31, 32, 33, 34));
}

TEST(BeeHeading, InACrowdItTakesTheLongestWayIfThereIsOne) {
    Random random(1);
    HeadingSearch search{.far_enough = 320};
    // No way reaches 320, so the longest wins: 205 degrees is sector 20.
    search.probe = [](double heading) { return heading == 205 ? 90 : 30; };
    EXPECT_EQ(search_heading(search, random), 20);
    // A way of 5 is too short to take, even when nothing better exists.
    search.probe = [](double heading) { return heading < 180 ? std::optional{5.0} : std::nullopt; };
    EXPECT_EQ(search_heading(search, random), std::nullopt);
}

}  // namespace
}  // namespace zarvelo
