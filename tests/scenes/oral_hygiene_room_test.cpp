/*
 * Checks the second oral hygiene room in detail: which gaps the floss may enter from which side,
 * how the gum holds it, when the tools complete the room and when the brush is heard. The floss's
 * side follows from its place and the side it had before, and in turn decides the allowed gaps.
 */
#include "scenes/oralhygiene_2/floss.hpp"
#include "scenes/oralhygiene_2/floss_side.hpp"
#include "support/play_oral_hygiene.hpp"

namespace zarvelo {
namespace {

TEST(FlossSides, FollowTheQuarterOfTheMouthWithoutFluttering) {
    using enum FlossSide;
    // Place, side before, side after. The old side has some hold near the middle: at {9, 60}
    // lower_left stays, while at {10, 45} it turns into lower_right.
    const std::tuple<Point, FlossSide, FlossSide> cases[] = {
        {{-10, 35}, upper_right, upper_left}, {{10, 45}, lower_left, lower_right},
        {{60, 40}, upper_left, upper_left},   {{9, 60}, lower_left, lower_left},
        {{0, 60}, upper_right, lower_left},   {{1, 0}, lower_left, upper_right}};
    for (const auto& [place, before, after] : cases) EXPECT_EQ(side_at(place, before), after);

    const auto gaps_for = [](FlossSide side) {
        std::vector<Gap> gaps;
        for (const Gap gap : all_gaps) {
            if (may_enter(side, gap)) gaps.push_back(gap);
        }
        return gaps;
    };
    EXPECT_THAT(gaps_for(upper_right), testing::ElementsAre(4, 5, 6, 7));
    EXPECT_THAT(gaps_for(lower_left), testing::ElementsAre(8, 9, 10, 14));
}

struct OralHygieneRoom : testing::Test {
    TestGame game;
    Player player{game};
    // The comma enters the room before the scene is fetched, and members are initialised in the
    // order written, so game has to stay first.
    Surgery& room = (game.enter("oralhygiene_2"), game.scene<Surgery>());
};

TEST_F(OralHygieneRoom, TheGumHoldsTheFlossUntilItIsPulledOut) {
    auto& floss = game.node<Floss>("floss");
    player.pick_up(floss);
    enter_gap(player, 3);
    const Point at_teeth = player.finger();
    // Pushing 100 further up leaves the floss in the gap, while 15 below the starting place is
    // enough to pull it out.
    player.slide_to(at_teeth - Point{0, 100});
    EXPECT_EQ(floss.gap(), 3);
    EXPECT_NEAR(floss.to_content().y, room.patient.tooth_position(4).y, 15);

    player.slide_to(at_teeth + Point{0, 15});
    EXPECT_EQ(floss.gap(), std::nullopt);
    EXPECT_EQ(floss.parent(), &room.front);
    EXPECT_EQ(floss.position(), player.finger() + floss.move_offset);
}

TEST_F(OralHygieneRoom, TheToolsWorkInAnyOrderAndTheLastToLandCompletesIt) {
    rinse_mouth(player);
    Tool& mouthwash = player.tool("mouthwash");
    player.pick_up(mouthwash);
    EXPECT_FALSE(player.record().closed);
    // A second rinse is not taken: the mouthwash stays in the hand even at the mouth.
    player.carry(mouthwash, room.patient.mouth_point());
    EXPECT_TRUE(mouthwash.held());
    player.put_down(mouthwash);

    scrape_tongue(player);
    brush_off_coating(player);
    EXPECT_EQ(game.node("toothpaste").alpha, 0);
    EXPECT_FALSE(room.completed());
    floss_teeth(player);
    EXPECT_TRUE(room.next_button.visible);
    EXPECT_TRUE(player.record().closed);
}

TEST_F(OralHygieneRoom, TheBrushIsHeardOnlyWhileItMovesOverTeeth) {
    Tool& brush = player.tool("brush");
    player.pick_up(brush);
    game.wait(3s);
    const int quiet = game.live().channels;
    player.rub(brush, room.patient.tooth_position(3), [&] { return brush.bar.current > 10; });
    // The sound outlasts the last stroke a little, ending between 200 and 300 ms after it.
    game.wait(200ms);
    EXPECT_EQ(game.live().channels, quiet + 1);
    game.wait(100ms);
    EXPECT_EQ(game.live().channels, quiet);
}

}  // namespace
}  // namespace zarvelo
