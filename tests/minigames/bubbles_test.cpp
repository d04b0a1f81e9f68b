/*
 * Plays the bubble game by touch, first bubbles alone, then with the bees that come after a win,
 * and last the clouds behind them. Sky gives coins, enters the scene and waits until it accepts a
 * finger; blow presses and hands back the new bubble, which grows until it is released, wedged or
 * popped. Several tests use wait_until the other way round: a result of false means that the
 * unwanted thing did not happen in the time given.
 */
#include "core/mathlib.hpp"
#include "support/bubble_player.hpp"

namespace zarvelo {
namespace {

using testing::Contains;
using testing::HasSubstr;

struct Sky : TestGame {
    explicit Sky(Setup setup = {}) : TestGame({.setup = std::move(setup)}) { wait(600ms); }

    // Runs while Sky is still being built, so it may use only what TestGame provides.
    Minigame2& enter_with_stars() {
        practice.lib_coins.set_coins(30);
        enter("minigame_2");
        return scene<Minigame2>();
    }
    /// Puts the finger down, and returns the bubble under it.
    Bubble& blow(Point place) {
        // The newest bubble is last in the list. The place must allow a bubble, or an older one
        // would be returned.
        down(place);
        return *sky.bubbles().at(sky.bubbles().size() - 1);
    }

    // Must stay above the player, which is built next and expects the scene to be there.
    Minigame2& sky = enter_with_stars();
    BubblePlayer player{*this};
};

TEST(Bubbles, AVisitIsPlayedThroughOnEveryScreen) {
    for (const Panel panel : {Panel{}, tall_phone, tablet}) {
        Sky({.panel = panel}).player.play_visit();
    }
}

TEST(Bubbles, LeavingAtAnyMomentLeavesNothingOver) {
    expect_clean_exits<BubblePlayer>("minigame_2");
    // This exit comes with the finger still on a bubble and with the bees of two wins about.
    const Millis moments[] = {300ms};
    expect_nothing_left_over("minigame_2", moments, [](TestGame& game) {
        BubblePlayer(game).win_levels(2);
        game.down({160, 100});
    });
}

TEST(Bubbles, NoneIsMadeAtAnEdgeOrOnAnother) {
    Sky game;
    const Screen& screen = game.platform.screen;
    for (const Point place : {Point{28, 240}, Point{292, 240}, Point{160, screen.top() + 88},
                              Point{160, screen.bottom() - 34}}) {
        game.tap(place);
    }
    EXPECT_EQ(game.sky.bubbles_left(), 5);

    // One unit further in than the refused places, 29 for 28 and 35 for 34, a bubble is made. The
    // second tap lands 41 beside it and costs nothing, so 5 becomes 4.
    game.tap(Point{29, screen.bottom() - 35});
    game.tap(Point{70, screen.bottom() - 35});
    EXPECT_EQ(game.sky.bubbles_left(), 4);
}

TEST(Bubbles, AHeldBubbleFollowsTheFingerAndStaysWithIt) {
    Sky game;
    const Bubble& bubble = game.blow({100, 100});
    game.slide({100, 100}, {200, 350}, 20);
    // On the move the bubble may trail by up to 50; 200 ms later it has caught up.
    EXPECT_LT(lengthOf(bubble.position(), {200, 350}), 50);
    game.wait(200ms);
    EXPECT_LT(lengthOf(bubble.position(), {200, 350}), 2);

    // A jump, as a mouse makes it, and then no more moves.
    game.move({150, 150});
    game.wait(300ms);
    EXPECT_LT(lengthOf(bubble.position(), {150, 150}), 2);
}

TEST(Bubbles, OneGrowsInACornerToFullWidthAndTheNextUntilItIsWedged) {
    Sky game;
    // Other sounds may be playing, so the growing sound is measured against this number: one
    // channel more while growing, and none once dropped.
    const int quiet = game.live().channels;
    const Bounds field = game.sky.walls.field;
    const Bubble& first = game.blow({35, field.bottom - 35});
    EXPECT_EQ(game.live().channels, quiet + 1);
    // The finger is still down: the bubble drops by itself when it can grow no more.
    ASSERT_TRUE(game.wait_until([&] { return first.state() == Bubble::State::dropped; }, 4s));
    EXPECT_NEAR(first.width(), 314, 1);
    // The bar counts area. A width of 314 is a radius of 157, and the 500 allows for about half a
    // unit of radius.
    EXPECT_NEAR(game.sky.progress_bar.current, std::numbers::pi * 157 * 157, 500);
    EXPECT_EQ(game.live().channels, quiet);
    game.up({35, field.bottom - 35});
    game.wait(2s);

    const Bubble& second = game.blow({100, field.top + 140});
    ASSERT_TRUE(game.wait_until([&] { return second.state() == Bubble::State::dropped; }, 4s));
    EXPECT_GT(second.width(), 170);
    // Zero when the two just touch, and positive when one has sunk into the other.
    const double overlap =
        first.disc().radius + second.disc().radius - lengthOf(first.position(), second.position());
    EXPECT_NEAR(overlap, 0, 5);
}

TEST(Bubbles, APileComesToRest) {
    for (unsigned seed = 1; seed <= 4; ++seed) {
        Sky game({.seed = seed});
        Random child(seed);
        for (int i = 0; i < 4; ++i) {
            const Point place{child.real(80, 240), 60};
            game.down(place);
            // The time held decides the size, so the pile is made of unequal bubbles.
            game.wait(Millis{child.real(100, 900)});
            game.up(place);
            game.wait(1500ms);
        }
        game.wait(12s);
        ASSERT_EQ(game.sky.bubbles().size(), 4U);
        for (const Bubble* bubble : game.sky.bubbles()) {
            const Point rest = bubble->position();
            // Passes when the time runs out, that is, when the bubble has not moved by 0.1 in half
            // a second.
            EXPECT_FALSE(
                game.wait_until([&] { return lengthOf(rest, bubble->position()) > 0.1; }, 500ms))
                << "seed " << seed;
        }
    }
}

TEST(Bees, OnePopsAGrowingBubbleWhichThenCountsForNothing) {
    Sky game;
    game.player.win_levels(1);
    game.wait(1500ms);
    ASSERT_EQ(game.sky.bees().size(), 1U);
    const Bee& bee = *game.sky.bees().front();
    // A tap on a bee makes no bubble, so the 6 of this level remain.
    game.tap(bee.position());
    EXPECT_EQ(game.sky.bubbles_left(), 6);

    game.sounds.clear();
    // Starts in the half away from the bee. The weak reference is needed because the bubble is
    // destroyed during the wait below.
    const Weak<Bubble> bubble = game.blow({160, bee.y > 240 ? 80.0 : 400.0});
    ASSERT_TRUE(game.wait_until([&] {
        // Leads the held bubble to wherever the bee is now, until they meet.
        game.move(bee.position());
        return !bubble;
    }));
    // The popped bubble is spent, 6 - 1 = 5, but its area is not added to the bar.
    EXPECT_EQ(game.sky.bubbles_left(), 5);
    EXPECT_EQ(game.sky.progress_bar.current, 0);
    EXPECT_THAT(game.sounds, Contains(HasSubstr("balloon_pop")).Times(1));
}

TEST(Bees, AReplayPopsTheBubblesAloudAndSendsThemAway) {
    Sky game;
    const int quiet = game.live().channels;
    game.player.win_levels(2);
    EXPECT_EQ(game.sky.bees().size(), 2U);
    game.player.lose_run();
    // Counted before the replay, which removes the bubbles; each must be heard to pop once.
    const auto bubbles = static_cast<int>(game.sky.bubbles().size());
    game.sounds.clear();
    game.player.pay_for_replay();
    game.wait(4s);
    EXPECT_THAT(game.sounds, Contains(HasSubstr("balloon_pop")).Times(bubbles));
    EXPECT_EQ(game.find("bee"), nullptr);
    // The sounds and bodies that bubbles and bees brought with them must be gone as well.
    EXPECT_EQ(game.live().channels, quiet);
    EXPECT_EQ(game.live().bodies, 4U);
}

TEST(Bees, TheyKeepFlyingAndStayOnTheFieldAmongFallingBubbles) {
    for (unsigned seed = 1; seed <= 3; ++seed) {
        SCOPED_TRACE(seed);
        Sky game({.panel = std::array{Panel{}, tall_phone, tablet}[seed % 3], .seed = seed});
        game.player.win_levels(4);
        game.wait(1500ms);
        int strays = 0;
        // Holds the box each bee has covered in the current round.
        std::map<const Bee*, Bounds> roamed;
        game.platform.events.listen<Frame>(game.sky, [&](const Frame&) {
            for (const Bee* bee : game.sky.bees()) {
                strays += !game.sky.walls.field.contains(bee->position());
                roamed[bee].include(bee->position());
            }
        });
        for (int round = 0; round < 30; ++round) {
            // The last bubbles are kept back, so that the level goes on.
            if (game.sky.bubbles_left() > 3) game.player.play_well();
            game.wait(2s);
            // Takes the boxes and leaves an empty map, so each round of 2 seconds is judged by
            // itself. A bee that stays within 8 both ways counts as stuck.
            for (const auto& [bee, bounds] : std::exchange(roamed, {})) {
                EXPECT_GT(std::max(bounds.width(), bounds.height()), 8);
            }
        }
        EXPECT_EQ(strays, 0);
    }
}

TEST(Bees, OneThatABubbleLandsOnSlipsFree) {
    Sky game;
    game.player.win_levels(1);
    game.wait(1500ms);
    Bee& bee = *game.sky.bees().front();
    const Bounds field = game.sky.walls.field;
    // Puts the bee back before each check, so it cannot fly off while the bubble is made ready.
    const auto keep_bee_at = [&](Point place, const std::function<bool()>& done) {
        ASSERT_TRUE(game.wait_until([&] { return bee.set_position(place), done(); }));
    };
    const Point floor{160, field.bottom - Bee::radius};

    bee.set_position(floor);
    const Bubble& bubble = game.blow({160, 180});
    // Held on the floor twice, first while the bubble grows past 250 wide and then while it falls,
    // until its lower edge is within 5 of the floor.
    keep_bee_at(floor, [&] { return bubble.width() > 250; });
    game.up({160, 180});
    keep_bee_at(floor, [&] { return bubble.y + bubble.disc().radius > field.bottom - 5; });

    // For 10 seconds the squeezed bee must not be pushed out of the field.
    EXPECT_FALSE(game.wait_until([&] { return !field.contains(bee.position()); }, 10s));
    ASSERT_TRUE(game.wait_until([&] { return !bee.flying(); }));
    // The bee's centre has to be outside the bubble, not buried in it.
    EXPECT_GT(lengthOf(bee.position(), bubble.position()), bubble.disc().radius);
}

TEST(Clouds, TheyKeepComingAndNeverCrowdTheSky) {
    Sky game;
    const auto& clouds = game.node<Group>("clouds");
    // A weak reference, because this cloud is expected to go during the minute that follows.
    const Weak<Node> first = *clouds.children().front();
    // Also lets the minute pass. With the first cloud gone and at least three still there, new
    // ones must have come, but never more than five at once.
    EXPECT_FALSE(game.wait_until([&] { return clouds.children().size() > 5; }, 1min));
    EXPECT_FALSE(first);
    EXPECT_GE(clouds.children().size(), 3U);
}

}  // namespace
}  // namespace zarvelo
