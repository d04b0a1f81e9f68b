/*
 * Plays the sweet shop in a simulated game and checks its rules: the shrinking clock, finds, wrong
 * taps, the lock-out that a burst of them brings, and the clean end of a visit. The fixture reads
 * the targets from the level's own search, so that it can tap a sweet known to be in view, and
 * then looks at the progress bar, the counter and the sounds played. One test sets up a SweetLevel
 * by itself, with sweets placed by hand.
 */
#include "game/lib_ui/game_over_popup.hpp"
#include "platform/text/text.hpp"
#include "support/sweet_player.hpp"

namespace zarvelo {
namespace {

using testing::HasSubstr;

// Returns the game it was given, so that a player can be built from the call and the scene is
// entered before the player exists.
TestGame& in_the_shop(TestGame& game) {
    game.practice.lib_coins.set_coins(30);
    game.enter("minigame_3");
    return game;
}

class Sweets : public testing::Test {
protected:
    long plays_of(const std::string& sound) const {
        return std::ranges::count_if(game.sounds, testing::Matches(HasSubstr(sound)));
    }
    int finds() const { return static_cast<int>(shop.progress_bar.current); }
    Point target(int slot) const {
        // The current level is read at each call, so a place needed after a replay must be fetched
        // before it.
        const Search& search = shop.level().search;
        return search.shelves.copies_in_view(search.targets.at(slot)).at(0).bounds().centre();
    }
    void wait_for_seconds(int left) {
        ASSERT_TRUE(game.wait_until([&] { return shop.counter.value() == left; }));
    }

    TestGame game;
    SweetPlayer player{in_the_shop(game)};
    Minigame3& shop = game.scene<Minigame3>();
};

TEST_F(Sweets, AVisitIsPlayedThroughOnEveryScreen) {
    player.play_visit();
    for (const Panel panel : {tall_phone, tablet}) {
        TestGame other({.setup = {.panel = panel}});
        SweetPlayer(in_the_shop(other)).play_visit();
    }
}

TEST_F(Sweets, EveryLevelCanBeWonAgainstAShorterClock) {
    std::vector<int> seconds;
    for (int level = 0; level < 12; ++level) {
        seconds.push_back(shop.counter.value());
        ASSERT_TRUE(player.try_level());
        player.next_level();
    }
    // Each win takes 3 seconds off the 30, down to a floor of 6: the eighth level has 30 - 7 * 3 =
    // 9, the ninth 6, and so have all after it.
    EXPECT_THAT(seconds, testing::ElementsAre(30, 27, 24, 21, 18, 15, 12, 9, 6, 6, 6, 6));
}

TEST_F(Sweets, AReplayOfTheFirstLevelOutlastsTheOneThatFades) {
    const Weak<SweetLevel> lost = shop.level();
    const Point old_target = target(0);
    player.lose_run();
    player.pay_for_replay();
    // The lost level still exists beside its successor while it fades. A tap on its old target
    // must not count there.
    ASSERT_TRUE(lost);
    game.tap(old_target);
    EXPECT_FALSE(lost->header.slots().front().found);

    game.wait(1s);
    EXPECT_FALSE(lost);
    EXPECT_EQ(shop.level().alpha, 1);
    EXPECT_TRUE(player.try_level());
}

TEST_F(Sweets, AFindCountsOnceAndIsNeverAWrongTap) {
    game.wait(600ms);
    // The press alone makes the find, although the finger then slides away. The later tap hits the
    // same sweet, which is now neither a find nor a mistake.
    game.drag(target(0), {160, 460}, 2);
    EXPECT_TRUE(shop.hint_hand.dismissed());
    game.tap(target(0));
    EXPECT_EQ(finds(), 1);
    // Above the 30 at the start, because a find adds time.
    EXPECT_EQ(shop.counter.value(), 31);
    EXPECT_EQ(plays_of("find_sweet"), 1);
    EXPECT_EQ(plays_of("wrong_sweet"), 0);
}

TEST_F(Sweets, AFindThatLiftsTheClockEndsTheWarningForNow) {
    wait_for_seconds(5);
    EXPECT_TRUE(shop.clock.sound_channel.busy());
    game.tap(target(0));
    EXPECT_FALSE(shop.clock.sound_channel.busy());
    wait_for_seconds(1);
    // The find lifts the clock over 5 and cuts the warning short; on the way down to 1 the clock
    // passes 5 again and starts it a second time.
    EXPECT_EQ(plays_of("timer_5_sec"), 2);
}

TEST_F(Sweets, OnlyABurstOfWrongTapsLocks) {
    player.tap_wrong(4, 0ms);
    EXPECT_EQ(plays_of("wrong_sweet"), 0) << "while the level fades in";

    player.tap_wrong(6, 600ms);
    game.wait(600ms);
    // These taps differ by one unit at most. Each still sounds, so 6 + 6 = 12, but they do not
    // lock.
    for (int i = 0; i < 6; ++i) game.tap(Point{300, 470.0 - i % 2});
    EXPECT_EQ(plays_of("wrong_sweet"), 12);
    EXPECT_FALSE(shop.lock_out.locked());

    ASSERT_TRUE(player.try_level());
    player.tap_wrong(6);
    EXPECT_EQ(plays_of("wrong_sweet"), 12) << "after a win";
}

TEST_F(Sweets, ALockOutSwallowsTapsForACountOfThree) {
    game.wait(600ms);
    player.tap_wrong(4);
    // Taps on a target and on the back button are tried at every number, and none may get through.
    // The clock runs on meanwhile.
    for (const char* number : {"3", "2", "1"}) {
        ASSERT_TRUE(shop.lock_out.locked());
        game.tap(target(0));
        game.tap("back_button");
        EXPECT_EQ(shop.lock_out.countdown.text(), number);
        game.wait(950ms);
    }
    EXPECT_EQ(finds(), 0);
    EXPECT_EQ(shop.counter.value(), 26);

    // Three wrong taps do not lock where four did, so the taps from before the lock-out no longer
    // count.
    player.tap_wrong(3);
    game.tap(target(0));
    EXPECT_EQ(finds(), 1);
}

TEST_F(Sweets, TimeUpDuringALockOutOpensThePopupDark) {
    // The lock-out lasts for a count of three, so with 2 seconds left the clock runs out under it.
    wait_for_seconds(2);
    player.tap_wrong(4);
    wait_for_seconds(0);
    EXPECT_FALSE(shop.lock_out.locked());
    EXPECT_EQ(shop.game_over->darkness.alpha, 1);
    player.leave();
}

TEST(SweetLevel, NoCopyOfAFoundSweetCoversOneThatIsWanted) {
    TestGame game;
    // The circle of the long sweet 19 reaches over the middle of the small 11 above it.
    const Search search{
        .targets = {11, 19, 1, 2, 3},
        .shelves = {.sweets = {{11, {35, 160}}, {19, {20, 178}}, {19, {200, 178}}}}};
    auto& level = game.content().add<SweetLevel>(game.core, search, DebugPrinter{game.core, ""});
    std::vector<Point> finds;
    level.on_find = [&](Point place) { finds.push_back(place); };
    game.wait(100ms);

    const Point small = search.shelves.sweets[0].bounds().centre();
    const Point far_copy = search.shelves.sweets[2].bounds().centre();
    // Finding sweet 19 by its far copy leaves the near copy lying over sweet 11. The tap on 11
    // must pass through that copy, which is no longer wanted.
    game.tap(far_copy);
    game.tap(small);
    EXPECT_THAT(finds, testing::ElementsAre(far_copy, small));
}

TEST(SweetsLeft, AtAnyMomentLeaveNothingOver) {
    expect_clean_exits<SweetPlayer>("minigame_3");
    // Under the lock-out, also when the warning sounds, and as the clock runs out.
    expect_nothing_left_over("minigame_3", std::array{Millis{0}, Millis{2400}}, [](TestGame& game) {
        // About 3 of the 30 seconds are left, so the warning, which starts at 5, is sounding when
        // the taps lock the shop.
        game.wait(27s);
        SweetPlayer(game).tap_wrong(4, 80ms);
    });
}

}  // namespace
}  // namespace zarvelo
