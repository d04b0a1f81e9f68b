/*
 * Plays the apple game by touch and reads back shots, colours, sounds and positions. Table opens
 * the scene and waits for the first turn; ApplePlayer then makes the flicks, and wait_for_turn
 * lets the table settle before the next one. Where a test needs a certain meeting of apples, it
 * places them by hand first. The stock begins at 8 shots, which the expected counts build on.
 */
#include "core/mathlib.hpp"
#include "support/apple_player.hpp"

namespace zarvelo {
namespace {

using Phase = Minigame::Phase;
using testing::Contains;
using testing::HasSubstr;

struct Table : TestGame {
    explicit Table(Setup setup = {}) : TestGame({.setup = std::move(setup)}) {
        player.wait_for_turn();
    }

    /// Moves the layout's apples into the top corners, out of the way of a straight shot.
    void clear_the_middle() {
        // The shooter is in this list too. It is skipped before the increment, so i counts only
        // the apples moved.
        for (int i = 0; Apple * apple : apples.apples()) {
            if (apple == &apples.shooter()) continue;
            // Four to a row: i = 0 to 3 go to -135, 135, -90 and 90, and i = 4 begins the next
            // row, 45 further down.
            const double across = (i % 2 ? 1 : -1) * (i % 4 < 2 ? 135 : 90);
            apple->set_position(apples.table.line_top.position() +
                                Point{across, 30 + 45.0 * (i / 4)});
            ++i;
        }
    }

    // Members are built in the order they are declared, so the scene must stand above the player.
    // The comma makes sure that the minigame is entered before its scene is looked up.
    Minigame1& apples = (enter("minigame_1"), scene<Minigame1>());
    ApplePlayer player{*this};
};

TEST(Apples, AVisitIsPlayedThroughOnEveryScreen) {
    for (const Panel panel : {Panel{}, tall_phone, tablet}) {
        TestGame game({.setup = {.panel = panel}});
        game.practice.lib_coins.set_coins(30);
        game.enter("minigame_1");
        ApplePlayer(game).play_visit();
    }
}

TEST(Apples, LeavingAtAnyMomentLeavesNothingOver) {
    expect_clean_exits<ApplePlayer>("minigame_1");
}

TEST(Apples, AQuickFlickCrossesTheTable) {
    const Panel deep_notch{1170, 2532, 180, 102};
    for (const Panel panel : {Panel{}, tall_phone, tablet, deep_notch}) {
        Table game({.panel = panel});
        game.clear_the_middle();
        const Shooter& shooter = game.apples.shooter();
        game.player.flick({0, -120}, 5);
        // Up the table means a smaller y, so the apple has arrived once it is above this line,
        // three radii short of the top.
        const double far_end = game.apples.table.line_top.y + 3 * Apple::radius;
        EXPECT_TRUE(game.wait_until([&] { return shooter.y < far_end; }, 1500ms)) << panel.height;
        EXPECT_EQ(game.apples.counter.value(), 7);
        EXPECT_THAT(game.sounds, Contains(HasSubstr("fruit_shoot")).Times(1));
    }
}

TEST(Apples, AFlickAtASlantIsSentUpTheTable) {
    Table game;
    game.clear_the_middle();
    const Shooter& shooter = game.apples.shooter();
    const Point from = shooter.position();
    game.down(from);
    // The finger stays down: the shot goes off from the drag alone.
    game.move(from + Point{-300, -300});
    ASSERT_TRUE(game.wait_until([&] { return shooter.state() == Shooter::State::shot; }, 1s));
    const auto [across, up] = shooter.body.velocity();
    // The drag went as far sideways as up, yet the sideways speed is held to 150 while the upward
    // speed passes 1000.
    EXPECT_NEAR(across, -150, 0.01);
    EXPECT_LT(up, -1000);
    EXPECT_THAT(game.sounds, Contains(HasSubstr("fruit_shoot")).Times(1));
}

TEST(Apples, AShotCountsOnceItIsLaunchedOrHasTouchedAnApple) {
    Table game;
    Shooter& shooter = game.apples.shooter();
    const Point start = shooter.position();
    // A slow, mostly sideways push that neither launches nor touches anything, so the stock stays
    // at 8.
    game.player.flick({-40, -10}, 40);
    game.wait(3s);
    EXPECT_EQ(game.apples.shots(), 8);

    // This one has rolled into the launch area.
    Apple& stray = *game.apples.apples().front();
    // Put 40 to the right, in the way of a push of 90 that would not count by itself. The touch
    // makes it count and gives the apple the target colour.
    stray.set_position(start + Point{40, 0});
    game.player.flick({90, 0}, 40);
    EXPECT_EQ(game.apples.shots(), 7);
    EXPECT_EQ(stray.color(), game.apples.target_color);

    game.player.wait_for_turn();
    // The same object has gone back to its start, so references to the shooter stay good for the
    // next turn.
    EXPECT_EQ(&game.apples.shooter(), &shooter);
    EXPECT_LT(lengthOf(shooter.position(), start), 0.1);
    game.player.play_well();
    EXPECT_EQ(game.apples.shots(), 6);
}

TEST(Apples, AnAppleLeftOnTheStartSetsOffNoShot) {
    Table game;
    game.player.flick({0, -120}, 5);
    // Five off the start and without speed, so it lies on the shooter's place when the turn comes.
    // Only the flick above may have been paid for, 8 - 1 = 7.
    game.apples.apples().front()->set_position(game.apples.table.start + Point{5, 0});
    game.apples.apples().front()->body.set_velocity({});
    game.player.wait_for_turn();
    game.wait(10s);
    EXPECT_EQ(game.apples.shots(), 7);
    // What the bar lacks must equal the apples still to be coloured.
    EXPECT_EQ(game.apples.progress_bar.max - game.apples.progress_bar.current,
              game.apples.apples_left());
}

TEST(Apples, TwoOfOtherColoursRecolourEachOtherToRisingNotes) {
    Table game;
    game.clear_the_middle();
    const int left = game.apples.apples_left();
    Apple &first = *game.apples.apples()[0], &second = *game.apples.apples()[1];
    first.set_position(Screen::centre);
    second.set_position(Screen::centre + Point{0, 50});
    // Sends the first down towards the second, 50 below it. One touch settles both, so the count
    // falls by two and two notes sound.
    first.body.set_velocity({0, 60});
    game.sounds.clear();
    game.wait(1s);
    EXPECT_EQ(game.apples.apples_left(), left - 2);
    EXPECT_THAT(game.sounds, testing::ElementsAre(HasSubstr("note_01"), HasSubstr("note_02")));
}

TEST(Apples, AWinGivesAShotAndAReplayAFullStock) {
    TestGame game;
    game.practice.lib_coins.set_coins(30);
    game.enter("minigame_1");
    const auto& apples = game.scene<Minigame1>();
    ApplePlayer player(game);
    while (!player.try_level()) player.pay_for_replay();
    // Read before moving on, because the extra shot is added on the way to the next level.
    const int shots = apples.shots();
    player.next_level();
    EXPECT_EQ(apples.counter.value(), shots + 1);

    player.lose_run();
    EXPECT_EQ(apples.counter.value(), 0);
    player.pay_for_replay();
    EXPECT_EQ(apples.counter.value(), 8);
}

TEST(Apples, WildFlicksLoseNoAppleAndEveryLevelEnds) {
    for (unsigned seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        // Takes the screens in turn: seed 1 plays on tall_phone, 2 on tablet and 3 on the default
        // panel.
        Table game({.panel = std::array{Panel{}, tall_phone, tablet}[seed % 3], .seed = seed});
        const Screen& screen = game.platform.screen;
        const Bounds table{screen.left(), game.apples.table.line_top.y, screen.right(),
                           screen.bottom()};
        int strays = 0;
        // Looks at the apples on each frame, since one that left the table and came back between
        // two flicks would otherwise go unnoticed.
        game.platform.events.listen<Frame>(game.apples, [&](const Frame&) {
            for (const Apple* apple : game.apples.apples()) {
                strays += !table.contains(apple->position());
            }
        });

        Random child(seed);
        for (int flicks = 0; game.apples.phase() == Phase::playing; ++flicks) {
            // Turns a level that never ends into a failure instead of an endless loop.
            ASSERT_LT(flicks, 200);
            game.player.flick({child.real(-400, 400), child.real(-700, 100)}, child.between(1, 8));
            game.player.wait_for_turn();
        }
        EXPECT_EQ(strays, 0);
    }
}

}  // namespace
}  // namespace zarvelo
