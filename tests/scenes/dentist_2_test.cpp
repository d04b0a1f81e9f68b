/*
 * Drives a game through the second dentist's room by touches and checks the result on the
 * patient's record, on named nodes and on the count of live sound channels. Most cases share a
 * fixture whose patient has a hole in tooth 4 and a black tooth 12. Drilling the hole leads into a
 * maze popup, where a vacuum has to be carried to a germ without touching a wall, and several
 * cases leave that popup early. The waits between touches run on game time and decide which state
 * the next touch meets.
 */
#include "core/mathlib.hpp"
#include "scenes/dentist_2/tongs.hpp"
#include "scenes/dentist_visit.hpp"
#include "support/monkey.hpp"
#include "support/rescue.hpp"

namespace zarvelo {
namespace {

class SecondDentistRoom : public testing::Test, public DentistVisit {
protected:
    // The base enters the room before the references below are bound, as C++ constructs bases
    // first; the nodes they name have to exist by then.
    SecondDentistRoom() : DentistVisit("dentist_2", {.holes = {4}, .black = {12}}) {}

    void tug(int moves) {
        // A move to the place where the finger already is still counts as a move, so the pull can
        // grow without the tongs being carried off. 23 moves are too few to free tooth 12, 50 are
        // enough.
        for (int i = 0; i < moves; ++i) player.move(player.finger());
    }
    bool maze_is_open() { return game.find("popup") != nullptr; }
    void wait_for_drill() {
        player.wait_for("the drill", [&] { return drill.at_rest(); });
    }

    Tool& ejector = player.tool("ejector");
    Tool& drill = player.tool("drill");
    Tongs& tongs = game.node<Tongs>("tongs");
};

TEST_F(SecondDentistRoom, OnlyTheToolsThatAreNeededLieOnTheTable) {
    EXPECT_EQ(game.find("tartar"), nullptr);
    EXPECT_EQ(player.tool("whitener").bar.max, 15 * 60);
    EXPECT_LE(player.tool("whitener").content_bounds().right, game.platform.screen.right() + 0.01);
    // The visit gives each spoiled tooth a sad layer, so an empty list shows that the layers are
    // gone once the room is entered.
    EXPECT_THAT(teeth_with(player.record(), ToothLayer::sad), testing::IsEmpty());
    EXPECT_EQ(hinted({"ejector", "drill", "tongs", "whitener"}), "drill");
}

TEST_F(SecondDentistRoom, TheEjectorStaysInTheMouthUntilItIsDraggedOut) {
    offer_to_mouth(player, "ejector");
    game.wait(400ms);
    EXPECT_TRUE(player.patient().ejector);
    EXPECT_TRUE(ejector.bar.is_finished());

    game.tap(ejector.to_content());
    game.wait(4s);
    EXPECT_TRUE(player.patient().ejector);
    const int humming = game.live().channels;

    // A tap left the ejector in place; it takes a drag to bring it out, and the patient's state
    // changes during the drag, before the finger is lifted.
    player.pick_up(ejector);
    player.move(player.finger() + Point{0, 100});
    EXPECT_FALSE(player.patient().ejector);
    EXPECT_NEAR(ejector.y, player.finger().y, 3);
    player.up();
    EXPECT_EQ(game.live().channels, humming - 1);
    game.wait(320ms);
    EXPECT_EQ(ejector.to_content(), ejector.start);
}

TEST_F(SecondDentistRoom, ThePatientWakesAndSmilesOnceTheEjectorIsOut) {
    play_dentist_2(player);
    ASSERT_TRUE(room().completed());
    // With the ejector still in place the patient is awake but the mouth stays open; it closes
    // when the ejector has been dragged away and put down.
    EXPECT_FALSE(player.record().sleep);
    EXPECT_FALSE(player.record().closed);

    player.pick_up(ejector);
    player.slide_to({20, 450});
    player.put_down(ejector);
    EXPECT_TRUE(player.record().closed);
    EXPECT_EQ(heard("stars_particle"), 1);
}

TEST_F(SecondDentistRoom, OneToolsSoundGivesWayToTheNext) {
    game.wait(4s);
    // The baseline without a tool's sound. Creak and whitener must each bring it to quiet + 1;
    // quiet + 2 would mean that both run at once.
    const int quiet = game.live().channels;
    clamp_tooth(player, 12);
    game.wait(2s);
    tug(3);
    player.up();
    ASSERT_EQ(game.live().channels, quiet + 1) << "the creak runs on";

    player.down(player.tool("whitener").to_content());
    EXPECT_EQ(heard("whitening_fre_run"), 1);
    EXPECT_EQ(game.live().channels, quiet + 1);
    game.wait(3s);
    EXPECT_EQ(game.live().channels, quiet + 1) << "the creak's planned end is called off";
}

TEST(SalivaEjector, IsNotShutOutByAPatientWhoWakesWhileItGlidesIn) {
    DentistVisit visit("dentist_2", {.tartar = {3}});
    Player& player = visit.player;
    scrape_tartar(player);
    whiten_teeth(player);

    // Its first stay ends the work, and the room completes a second after that began.
    Tool& ejector = player.tool("ejector");
    offer_to_mouth(player, "ejector");
    player.wait_for("the ejector", [&] { return player.patient().ejector; });
    player.down(ejector.to_content());
    player.move(player.finger() + Point{20, 0});
    // The release at some 800 ms falls before the one second is up, so the patient wakes while the
    // ejector is on its way back into the mouth.
    visit.game.wait(800ms);
    player.up();

    visit.game.wait(2s);
    EXPECT_TRUE(visit.room().completed());
    EXPECT_TRUE(player.patient().ejector);
    EXPECT_FALSE(player.record().closed);
}

TEST_F(SecondDentistRoom, AToothThatIsLetGoTooSoonStaysIn) {
    clamp_tooth(player, 12);
    tug(23);
    player.put_down(tongs);
    EXPECT_TRUE(has(12, ToothLayer::black));
    EXPECT_TRUE(game.node("tooth_12_6").visible);
    EXPECT_EQ(game.find("black_tooth_12"), nullptr);
    EXPECT_EQ(tongs.bar.current, 0);
}

TEST_F(SecondDentistRoom, APulledToothFliesToThePlateWhenItIsCarriedOff) {
    clamp_tooth(player, 12);
    tug(50);
    EXPECT_FALSE(has(12, ToothLayer::black));
    EXPECT_TRUE(tongs.holds_tooth());

    player.slide_to(player.finger() + Point{0, 80});
    EXPECT_FALSE(tongs.holds_tooth());
    EXPECT_TRUE(tongs.bar.is_finished());
    game.wait(690ms);
    EXPECT_TRUE(
        game.node("dish").content_bounds().contains(game.node("black_tooth_12").to_content()));
    game.wait(400ms);
    EXPECT_EQ(game.node("plate").alpha, 0);
}

TEST_F(SecondDentistRoom, AWallOrLettingGoSendsTheVacuumBack) {
    Vacuum& vacuum = open_maze(player).vacuum;
    player.pick_up(vacuum);
    player.move(player.finger() - Point{30, 0});
    // The finger asks for 30 to the left but the vacuum stops at the wall, with the ring 9 further
    // left at the point of contact. Moving back by the same 30 does not free it; the touch has to
    // end first.
    EXPECT_NEAR(vacuum.x, -78, 0.31);
    EXPECT_NEAR(game.node("circle").x, -87, 0.31);
    player.move(player.finger() + Point{30, 0});
    EXPECT_NEAR(vacuum.x, -78, 0.31);
    player.put_down(vacuum);
    EXPECT_EQ(vacuum.position(), Maze::vacuum_start);

    player.pick_up(vacuum);
    player.speed = 2;
    player.slide_to(player.finger() + Point{0, 105});
    EXPECT_NEAR(vacuum.move_offset.y, -50, 1);
    player.put_down(vacuum);
    EXPECT_EQ(vacuum.position(), Maze::vacuum_start);
    EXPECT_EQ(heard("dril_game_object_1"), 2);
    player.wait_for(
        "a hint", [&] { return vacuum.scale_x > 1.1; }, 3s);
}

TEST_F(SecondDentistRoom, AVacuumFlungOntoTheGermStopsAtTheFirstWall) {
    MazePopup& popup = open_maze(player);
    Vacuum& vacuum = popup.vacuum;
    player.pick_up(vacuum);
    player.speed = 2;
    player.slide_to(player.finger() + Point{0, 105});
    ASSERT_TRUE(vacuum.held()) << "the way down the entry is clear in every maze";

    // The sum aims the finger so that the vacuum, keeping its distance to it, would land exactly
    // on the germ. It is one single move, so the path between its ends has to be tested, not just
    // the end.
    player.move(player.finger() + popup.maze.germ - vacuum.position());
    const Node& ring = game.node("circle");
    EXPECT_FALSE(pointInPolygon(popup.maze.outline, ring.position()));
    EXPECT_LT(ring.y, 0) << "the germ lies far below the first wall";
    player.put_down(vacuum);
    EXPECT_EQ(vacuum.position(), Maze::vacuum_start);
    EXPECT_TRUE(game.node("germ").visible);
    EXPECT_TRUE(has(4, ToothLayer::hole));
}

// The vacuum fits at both ends of each of these moves.
TEST(CavityMaze, AMoveTouchesAWallIfAndOnlyIfItPassesOne) {
    struct Move {
        int maze;
        Point from, to;
        bool touches;
    };
    const Move moves[] = {
        {1, Maze::vacuum_start, {-69, 19}, false},
        {2, Maze::vacuum_start, {-69, -50}, false},
        {3, Maze::vacuum_start, {-69, -77}, false},
        {1, Maze::vacuum_start, {46, 110}, true},
        {2, Maze::vacuum_start, {-46, 110}, true},
        {3, Maze::vacuum_start, {46, 110}, true},
        {1, {-69, -117}, {-14, -117}, true},
        {2, {-69, -114}, {-18, -114}, true},
        // Across the thinnest wall, and across the next.
        {3, {0, -27}, {0, 21}, true},
        {3, {0, -27}, {0, -77}, true},
    };
    for (const auto& [number, from, to, touches] : moves) {
        const Maze& maze = mazes[number - 1];
        SCOPED_TRACE(testing::Message() << number << ": " << to.x << ", " << to.y);
        // Both ends have to fit, or a touch could come from an end instead of from the way
        // between.
        ASSERT_TRUE(maze.fits(from) && maze.fits(to));
        const auto contact = maze.contact(from, to);
        ASSERT_EQ(contact.has_value(), touches);
        if (!contact) continue;
        EXPECT_FALSE(pointInPolygon(maze.outline, contact->wall));
        // The two parts add up to the whole length only if the stop lies on the straight way. From
        // {0, -27} to {0, 21} is 48, so a stop 10 along gives 10 + 38; one beside the line would
        // give more.
        EXPECT_NEAR(lengthOf(from, contact->vacuum) + lengthOf(contact->vacuum, to),
                    lengthOf(from, to), 1e-9);
    }
}

TEST_F(SecondDentistRoom, ClosingTheMazeEarlyLeavesTheHoleToBeDrilledAgain) {
    game.wait(4s);
    const int quiet = game.live().channels;
    MazePopup& popup = open_maze(player);
    const int maze = popup.maze.number;
    player.pick_up(popup.vacuum);
    game.back();
    // The second press comes before the close asked for by the first has begun, and the room must
    // still be there afterwards.
    game.back();
    wait_for_drill();
    game.wait(2s);
    EXPECT_FALSE(maze_is_open());
    EXPECT_EQ(game.live().channels, quiet);
    EXPECT_TRUE(has(4, ToothLayer::hole));
    EXPECT_EQ(drill.bar.current, 0);

    EXPECT_EQ(open_maze(player).maze.number, maze);
    game.tap("close_button");
    wait_for_drill();
    game.back();
    player.expect_nothing_left_over();
}

TEST_F(SecondDentistRoom, TheMazeCanBeClosedBeforeItHasOpened) {
    start_drilling(player);
    player.wait_for("the maze", [&] { return maze_is_open(); });
    game.back();
    wait_for_drill();
    EXPECT_FALSE(maze_is_open());
    player.pick_up(tongs);
}

// The germ shrinks until some 470 ms after the player lets go, and a close begins some 300 ms
// after the back key. So the first two closes begin while the germ shrinks, the third just after
// the filling has begun, and the last ones collide with the close that ends the filling.
TEST(CavityMaze, ClosesOnceAndAsSolvedWheneverItIsAskedToOnceTheFillingHasBegun) {
    DentistVisit visit;
    // The delay runs from the end of the crossing to the back key. With 80 ms the close begins
    // near 380 ms, before the 470 ms of the shrinking are over, and the hole stays; with 200 ms it
    // begins near 500 ms and the hole counts as filled.
    const std::pair<Millis, bool> closes[] = {{0ms, false},   {80ms, false},  {200ms, true},
                                              {2000ms, true}, {4800ms, true}, {5200ms, true},
                                              {5600ms, true}};
    for (const auto& [delay, solved] : closes) {
        SCOPED_TRACE(delay.count());
        // The second hole keeps the room unfinished, and a bar of 1 with tooth 5 left shows that
        // one filling counted once.
        visit.enter("dentist_2", {.holes = {4, 5}});
        Tool& drill = visit.player.tool("drill");
        cross_maze(visit.player, open_maze(visit.player));
        visit.game.wait(delay);
        visit.game.back();
        visit.game.wait(1400ms);
        EXPECT_TRUE(drill.at_rest());
        visit.game.wait(5s);
        EXPECT_EQ(drill.bar.current, solved ? 1 : 0);
        const std::vector<Slot> holes = solved ? std::vector<Slot>{5} : std::vector<Slot>{4, 5};
        EXPECT_EQ(teeth_with(visit.player.record(), ToothLayer::hole), holes);
    }
}

TEST(DentistRooms, CanStillBeFinishedAfterRandomScribbling) {
    DentistVisit visit;
    Player& player = visit.player;
    // The same monkey goes on in the second room, with the record that the first room left behind.
    Monkey monkey(visit.game, 3);
    visit.enter("dentist_1", {.tartar = {2, 7, 14}, .black = {11, 12}});
    monkey.fumble(40s);
    finish_room(player);
    player.press_next("dentist_2");
    monkey.fumble(40s);
    finish_room(player);
    player.press_next("reception");
    player.expect_nothing_left_over();
}

}  // namespace
}  // namespace zarvelo
