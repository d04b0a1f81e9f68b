/*
 * Plays the first dentist room, where a patient with a hole in tooth 4 and a black tooth 12 is
 * treated with a spray, a brush and a gas mask. DentistVisit supplies the game and a player who
 * moves the tools as a finger would. The tests follow the room from the arrival of the tools to
 * the sleep that lets the next room open, and check what happens when touches, sounds and
 * returning tools overlap.
 */
#include "scenes/dentist_visit.hpp"

namespace zarvelo {
namespace {

class FirstDentistRoom : public testing::Test, public DentistVisit {
protected:
    FirstDentistRoom() : DentistVisit("dentist_1", {.holes = {4}, .black = {12}}) {}

    Tool& brush = player.tool("brush");
    Tool& spray = player.tool("spray");
    Tool& mask = player.tool("anestesia");
};

TEST_F(FirstDentistRoom, ToolsArriveOneByOneAndThenTheMouthOpens) {
    // The last tool is at rest before the mouth opens, so there is a moment in which the tools are
    // ready and the patient is not.
    game.wait(1500ms);
    EXPECT_TRUE(mask.at_rest());
    EXPECT_TRUE(player.record().closed);
    game.wait(170ms);
    EXPECT_EQ(spray.position(), (Point{260, 463}));
    EXPECT_FALSE(player.record().closed);
    EXPECT_EQ(heard("tools_on_shelf"), 3);
}

TEST_F(FirstDentistRoom, ACancelledTouchSendsAToolHomeAndItCannotBeCaughtOnTheWay) {
    player.pick_up(spray);
    // A held tool sits 49 points above the finger, so the finger does not cover it.
    EXPECT_EQ(spray.position(), player.finger() - Point(0, 49));
    player.slide_to({290, 200});
    game.touch(Touch::Phase::cancelled, player.finger());
    player.down(spray.position());
    EXPECT_FALSE(spray.held());
    game.wait(300ms);
    EXPECT_EQ(spray.position(), spray.start);
}

TEST_F(FirstDentistRoom, TheHintNamesTheNextToolAndABouncingToolCanBeTaken) {
    EXPECT_EQ(hinted({"brush", "spray", "anestesia"}), "spray");
    offer_to_mouth(player, "spray");
    EXPECT_EQ(spray.scale_x, 1);
    EXPECT_EQ(hinted({"brush", "spray", "anestesia"}), "brush");
    brush_teeth(player);
    EXPECT_EQ(hinted({"brush", "spray", "anestesia"}), "anestesia");
}

TEST_F(FirstDentistRoom, TheSprayWorksOnlyNearerThanEightyPoints) {
    player.pick_up(spray);
    // Taking off move_offset puts the tool's own working point, not the finger, 80 points from the
    // mouth. At 80 the spray stays in the hand; at 79 it snaps.
    const Point edge = player.patient().mouth_point() + Point{80, 0} - spray.move_offset;
    player.move(edge);
    EXPECT_TRUE(spray.held());
    player.move(player.patient().mouth_point() + Point{79, 0} - spray.move_offset);
    EXPECT_TRUE(spray.snapped());
}

TEST_F(FirstDentistRoom, TheSprayGoingHomeLeavesTheBrushInTheHandAlone) {
    offer_to_mouth(player, "spray");
    player.pick_up(brush);
    player.wait_for("the spray", [&] { return spray.at_rest(); });
    // Long enough for anything the returning spray sets off to show: it must not take the focus or
    // the progress bar from the brush, nor start the hint timer.
    game.wait(4s);

    EXPECT_FALSE(player.record().disease.bad_breath);
    EXPECT_TRUE(brush.has_focus());
    EXPECT_EQ(room().progress_bars.selected(), &brush.bar);
    EXPECT_FALSE(room().timers["hint_timer"].running());
}

TEST_F(FirstDentistRoom, NothingCanBeTouchedDuringTheGasAndTheRoomWaitsForTheSleep) {
    brush_teeth(player);
    offer_to_mouth(player, "spray");
    offer_to_mouth(player, "anestesia");
    player.wait_for("the spray", [&] { return spray.at_rest(); });
    ASSERT_TRUE(mask.snapped());
    // The treatment is done, but the room is complete only once the patient sleeps, after the mask
    // is put down. Until then the back button and the tools do not respond.
    EXPECT_FALSE(room().completed());
    game.tap(room().back_button.button);
    player.down(brush.position());
    EXPECT_FALSE(brush.held());

    player.put_down(mask);
    EXPECT_TRUE(player.record().sleep);
    player.press_next("dentist_2");
}

TEST(GasMask, TheHoseNeverLeavesTheBottomOfATallScreen) {
    DentistVisit tall(tall_phone);
    tall.game.enter("dentist_1");
    tall.player.pick_up(tall.player.tool("anestesia"));
    tall.player.move({20, -100});
    // The finger goes far above this point, but the mask stops 560 points over the bottom edge.
    EXPECT_EQ(tall.player.tool("anestesia").y, tall.game.platform.screen.bottom() - 560);
}

TEST_F(FirstDentistRoom, TheScrubbingEndsWithItsLoopAndBothSoundsWithTheTouch) {
    // Lets the sounds of the arriving tools end, or they would be counted as part of the quiet.
    game.wait(4s);
    const int quiet = game.live().channels;
    player.pick_up(brush);
    player.rub(brush, player.patient().tooth_position(4), [&] { return brush.bar.current == 5; });
    game.wait(600ms);
    EXPECT_EQ(game.live().channels, quiet + 2);
    game.wait(150ms);
    EXPECT_EQ(game.live().channels, quiet + 1);

    // A move to the same place is enough to start the loop a second time.
    player.move(player.finger());
    EXPECT_EQ(heard("brush_loop"), 2);
    player.up();
    EXPECT_EQ(game.live().channels, quiet);
}

}  // namespace
}  // namespace zarvelo
