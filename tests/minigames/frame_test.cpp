/*
 * Checks what surrounds the play in the minigames: the hint and the progress bar, the next-level
 * button, the way back and the paid replay. The fixture enters the bubble game with 20 stars and
 * plays it through a BubblePlayer, while taps and waits drive the same simulated game. The
 * button's timing is measured in all three games, each in a TestGame of its own. The paid replay
 * is also followed into the coins file.
 */
#include "game/lib_coins/minigame_dialog.hpp"
#include "game/lib_ui/game_over_popup.hpp"
#include "game/lib_ui/scene_buttons.hpp"
#include "platform/storage/locations.hpp"
#include "platform/text/text.hpp"
#include "support/apple_player.hpp"
#include "support/bubble_player.hpp"
#include "support/sweet_player.hpp"

namespace zarvelo {
namespace {

using Phase = Minigame::Phase;
using Status = Patient::Status;

/// The bubble game stands for all three.
struct MinigameFrame : testing::Test, TestGame {
    Minigame2& enter_with(int stars) {
        practice.lib_coins.set_coins(stars);
        enter("minigame_2");
        return scene<Minigame2>();
    }

    // The order of these two members matters: this initialiser sets the stars and enters the
    // scene, so the player is built on a running game.
    Minigame2& minigame = enter_with(20);
    BubblePlayer player{*this};
};

TEST_F(MinigameFrame, TheFirstMoveTradesTheHintForTheBarOnceAVisit) {
    wait(1s);
    tap(Point{2, 240});
    wait(1s);
    EXPECT_EQ(minigame.hint_hand.alpha, 1) << "a touch that makes no bubble is no move";
    EXPECT_GT(minigame.progress_bar.y, 0);

    // The loss and the replay fall within one visit, so the hint must still be hidden after them
    // and the bar still rest at y 0.
    player.lose_run();
    player.pay_for_replay();
    player.play_badly();
    wait(1s);
    EXPECT_FALSE(minigame.hint_hand.visible);
    EXPECT_EQ(minigame.progress_bar.y, 0);
}

TEST_F(MinigameFrame, TheNextLevelButtonBeckonsAndActsOnceHoweverOftenItIsHit) {
    ASSERT_TRUE(player.try_level());
    ASSERT_TRUE(wait_until([&] { return minigame.next_level.isEnabled; }));
    EXPECT_EQ(minigame.counter.alpha, 0);
    EXPECT_EQ(minigame.end_bg.alpha, 1);
    ASSERT_TRUE(wait_until([&] { return minigame.next_level.scale_x > 1.1; }, 2s));

    tap(minigame.next_level);
    // Both buttons are hit again while the level changes: the back button must not leave the
    // scene, and the sound must have played a single time.
    for (int i = 0; i < 6; ++i) {
        tap(minigame.next_level.position());
        tap(minigame.back_button.button);
    }
    wait(3s);
    ASSERT_EQ(scene_name(), "minigame_2");
    EXPECT_EQ(minigame.phase(), Phase::playing);
    EXPECT_THAT(sounds, testing::Contains(testing::HasSubstr("snd_generic")).Times(1));
    EXPECT_FALSE(minigame.next_level.visible);
    EXPECT_EQ(minigame.counter.alpha, 1);
    EXPECT_EQ(minigame.end_bg.alpha, 0);
}

struct Beckoning {
    /// From when the next-level button begins to appear, and from when it stands.
    Millis after_appearing, after_standing;
};

template <std::derived_from<MinigamePlayer> Player>
Beckoning first_beckon(const std::string& scene) {
    TestGame game;
    game.practice.lib_coins.set_coins(30);
    game.enter(scene);
    const Minigame& minigame = game.scene<Minigame>();
    Player player(game);
    while (!player.try_level()) player.pay_for_replay();

    const Clock& clock = game.platform.clock;
    EXPECT_TRUE(game.wait_until([&] { return minigame.next_level.visible; }));
    const Millis appeared = clock.now();
    EXPECT_TRUE(game.wait_until([&] { return minigame.next_level.isEnabled; }));
    const Millis stood = clock.now();
    EXPECT_TRUE(game.wait_until([&] { return minigame.next_level.scale_x > 1; }, 2s));
    // Both spans end at the first swelling, so they differ by the time the button takes to appear.
    return {clock.now() - appeared, clock.now() - stood};
}

TEST(NextLevelButton, BeckonsASecondAfterItBeginsToAppearOrForBubblesAfterItStands) {
    // The first swelling shows a frame after the timer.
    constexpr double within = 25;
    EXPECT_NEAR(first_beckon<ApplePlayer>("minigame_1").after_appearing.count(), 1000, within);
    EXPECT_NEAR(first_beckon<SweetPlayer>("minigame_3").after_appearing.count(), 1000, within);
    EXPECT_NEAR(first_beckon<BubblePlayer>("minigame_2").after_standing.count(), 1000, within);
}

TEST_F(MinigameFrame, BackAfterAWinKeepsTheStarButLosesThePatient) {
    ASSERT_TRUE(player.try_level());
    back();
    EXPECT_EQ(practice.patient->status, Status::lose);
    ASSERT_TRUE(reaches("reception"));
    EXPECT_EQ(practice.lib_coins.get_coins(), 21);
}

TEST_F(MinigameFrame, BackDuringTheLastMoveOpensNoPopup) {
    while (minigame.bubbles_left() > 1) player.play_badly();
    // Only the beginning of the touch is sent. It uses up the last bubble, and back comes while
    // that move is still under way, before a loss is declared.
    down({160, 100});
    ASSERT_EQ(minigame.bubbles_left(), 0);
    back();
    EXPECT_FALSE(minigame.game_over);
    EXPECT_EQ(practice.patient->status, Status::lose);
    // Still below the 6 stars that a replay costs after a loss in the next test (20 - 14).
    EXPECT_EQ(practice.minigame_price, 5);
}

TEST_F(MinigameFrame, BackCannotUndoAPaidReplayAndThePopupLetsThePatientWin) {
    player.lose_run();
    tap(minigame.game_over->replay_button);
    wait(2s);
    tap(minigame.game_over->popup->confirm_button);
    wait(600ms);
    // The replay is paid for but its run has not begun; a back press in this gap must be ignored.
    back();
    wait(2s);
    ASSERT_EQ(scene_name(), "minigame_2");
    EXPECT_EQ(minigame.phase(), Phase::playing);
    EXPECT_EQ(practice.lib_coins.get_coins(), 14);

    BubblePlayer second_run(*this);
    second_run.lose_run();
    second_run.leave();
}

// A game that is killed leaves its files as they are, and starts again from them.
TEST(PaidReplay, SpendsTheStarsWhenTheRunBeginsHoweverTheGameEnds) {
    // Counted from when the stars in memory drop. 1150 and 1250 ms lie on either side of the start
    // of the run: before it the file still holds 20, after it 14.
    for (const Millis moment : {0ms, 600ms, 1150ms, 1250ms}) {
        for (const bool killed : {false, true}) {
            SCOPED_TRACE(testing::Message() << moment.count() << (killed ? " killed" : " left"));
            const TemporaryDirectory documents;
            TestGame game({.setup = {.documents = documents.path()}});
            game.practice.lib_coins.set_coins(20);
            game.enter("minigame_2");
            BubblePlayer(game).lose_run();
            GameOverPopup& popup = *game.scene<Minigame2>().game_over;
            game.tap(popup.replay_button);
            game.wait(2s);
            game.tap(popup.popup->confirm_button);
            ASSERT_TRUE(game.wait_until([&] { return game.practice.lib_coins.get_coins() < 20; }));
            game.wait(moment);

            std::optional<TestGame> restarted;
            // The second game reads the same directory while the first is still alive, so nothing
            // that the first might write on destruction can reach the files.
            if (killed) restarted.emplace(GameSetup{.setup = {.documents = documents.path()}});
            TestGame& after = killed ? *restarted : game;
            // A game left before the run begins gives the stars back: the count had dropped, yet
            // the reception shows 20 again.
            after.enter("reception");
            const int stars = moment > 1200ms ? 14 : 20;
            EXPECT_EQ(after.node<Text>("coins").text(), std::to_string(stars));
            EXPECT_EQ(after.platform.files.read("coins.dat"),
                      fmt::format(R"({{"coins":{}}})", stars));
        }
    }
}

}  // namespace
}  // namespace zarvelo
