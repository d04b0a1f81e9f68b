/*
 * Drives the buttons, bars, tools, lamp and popups of a bare scene as a player would, while the
 * game's clock is moved on by hand. Furniture::enter sets the stars, admits a fresh patient and
 * opens the scene, so a test starts from a known purse and status. The test then taps or releases,
 * lets time pass with game.wait and reads the outcome from the nodes, the store, the patient or
 * the saved file. GameOver puts the popup and the priced replay dialog on top of that same scene.
 * References to nodes last only as long as their scene.
 */
#include "game/lib_coins/minigame_dialog.hpp"
#include "game/lib_coins/star_counter.hpp"
#include "game/lib_particles.hpp"
#include "game/lib_ui/game_over_popup.hpp"
#include "game/lib_ui/lamp.hpp"
#include "game/lib_ui/progress_bar.hpp"
#include "game/lib_ui/scene_buttons.hpp"
#include "game/lib_ui/tool_table.hpp"
#include "platform/particles/emitter.hpp"
#include "platform/text/text.hpp"
#include "support/game.hpp"

namespace zarvelo {
namespace {

using Status = Patient::Status;

/// A scene with nothing but furniture.
struct Showroom : Object, Scene {
    Showroom(Group& parent, Practice& practice)
        : Object(parent, practice.core), stars(add<StarCounter>(practice)) {
        // The buttons are added by the default member initialisers, which run before this body, so
        // the counter is the oldest child and has to be brought forward here.
        stars.to_front();
    }
    // The key goes through the button's own release, so both ways out share one path.
    bool onBackButtonPressed() override {
        back.button.release();
        return true;
    }

    // Must stay declared before the buttons: members are initialised in this order, and both
    // buttons take the counter.
    StarCounter& stars;
    BackButton& back = add<BackButton>(stars);
    NextButton& next = add<NextButton>(stars, NextButtonParams{.next_scene = "reception"});
};

struct Furniture : testing::Test {
    TestGame game{{.setup = {.panel = tablet}}};
    StarStore& store = game.practice.lib_coins;

    Furniture() { game.platform.scenes.define<Showroom>("showroom", game.practice); }

    // The new patient replaces the status that an earlier round left behind, so loops can call
    // this again and again.
    Showroom& enter(int stars = 0) {
        store.set_coins(stars);
        new_patient(game.practice, game.platform.random, true, Disease::minigame_2);
        game.enter("showroom");
        return game.scene<Showroom>();
    }
    Status status() const { return game.practice.patient->status; }
    /// How long it takes until `scene` is built.
    double millis_until(std::string_view scene) {
        const Millis start = game.platform.clock.now();
        // ASSERT cannot be used in a function that returns a value. On a timeout the failure is
        // recorded and the time waited is still returned.
        EXPECT_TRUE(game.wait_until([&] { return game.scene_name() == scene; }));
        return (game.platform.clock.now() - start).count();
    }
};

TEST_F(Furniture, TheBackButtonLosesTheVisitAndNothingCanOvertakeIt) {
    for (const bool by_key : {false, true}) {
        Showroom& room = enter();
        room.next.show();
        room.next.params.coins = 2;
        const Point next = room.next.button.position();
        // With the key, a finger is already down on the next button when the back key comes, and
        // lifts afterwards. That late lift must not count as a click.
        if (by_key) {
            game.down(next);
            game.back();
            game.up(next);
        } else {
            game.tap(room.back.button);
        }
        EXPECT_EQ(status(), Status::lose);
        // The next button still offers two stars here, but the visit is already lost: neither the
        // status nor the purse may change.
        game.tap(next);
        EXPECT_LT(millis_until("reception"), 320);
        EXPECT_EQ(status(), Status::lose);
        EXPECT_EQ(store.get_coins(), 0);
    }
}

TEST_F(Furniture, TheNextButtonPaysItsStarsOnceWhateverIsPressedMeanwhile) {
    Showroom& room = enter();
    room.next.params.coins = 2;
    // Places are copied as points, so that taps can be aimed at a button while it is hidden or
    // already used.
    const Point next = room.next.button.position(), back = room.back.button.position();
    game.tap(next);
    EXPECT_FALSE(room.next.clicked) << "it is hidden at first";

    room.next.show();
    game.tap(next);
    // The expected stars double as a timetable: none right after the press, one a second later,
    // two after another second. The taps and back keys in between must neither add stars nor lead
    // away.
    for (const int stars : {0, 1, 2}) {
        game.tap(next);
        game.tap(back);
        game.back();
        EXPECT_EQ(store.get_coins(), stars);
        game.wait(1s);
    }
    EXPECT_NEAR(millis_until("reception"), 3550 - 3250, 35);
    // The new scene is built while the change is still running, unlike the change after tools,
    // which has no fade.
    EXPECT_TRUE(game.platform.scenes.changing());
    EXPECT_EQ(status(), Status::win);
    EXPECT_EQ(store.get_coins(), 2);
}

TEST_F(Furniture, StarsThatWereEarnedAreKeptWhenTheSceneEndsBeforeTheyFly) {
    Showroom& room = enter(10);
    room.next.params.coins = 2;
    room.next.button.release();
    // Half a second is too short for both stars to have been counted, since the second one takes
    // more than a second.
    game.wait(500ms);
    game.enter("menu");
    // The file is read instead of the counter, which shows that all 10 + 2 stars were saved.
    EXPECT_EQ(game.platform.files.read("coins.dat"), R"({"coins":12})");
}

TEST_F(Furniture, ToolsDropLastFirstAndSetTheTimeOfAChangeWithoutAFade) {
    Showroom& room = enter();
    Rect& first = room.add<Rect>(Size{10, 10});
    Rect& last = room.add<Rect>(Size{10, 10});
    // The delay of 5 s is there to be overruled: with tools in the list, the change follows their
    // fall.
    room.next.params = {
        .next_scene = "menu", .tools = {first, room.add<Group>(), last}, .delay = 5s};
    room.next.button.release();
    game.wait(500ms);
    // At 500 ms the last tool has dropped by more than 100 while the first has not moved yet.
    EXPECT_EQ(first.y, 0);
    EXPECT_GT(last.y, 100);
    // Counted from the release, the change comes after 500 + 400 = 900 ms and one frame, far
    // sooner than the delay of 5 s.
    EXPECT_NEAR(millis_until("menu"), 400 + frame_period.count(), 1);
    EXPECT_FALSE(game.platform.scenes.changing());
}

TEST_F(Furniture, WithoutANextSceneTheSceneIsGivenBack) {
    Showroom& room = enter();
    // With no scene to go to, the press must not leave the room blocked: 400 ms later the back key
    // works again.
    room.next.params.next_scene.clear();
    room.next.button.release();
    game.wait(400ms);
    game.back();
    EXPECT_TRUE(game.reaches("reception"));
}

TEST_F(Furniture, ABarSlidesAtItsOwnPaceAndStaysWithinItsEnds) {
    auto& bar = enter().add<ProgressBar>(game.core, 4, 2000ms);
    // The fill is moved, not resized, so its distance from the screen's left edge is the filled
    // length.
    const auto filled = [&] { return bar.fill.x - game.platform.screen.left(); };
    bar.increase();
    game.wait(250ms);
    // The full 360 takes 2000 ms, so 250 ms fill 360 * 250 / 2000 = 45, which is half of one of
    // the four steps.
    EXPECT_NEAR(filled(), 45, 0.01);
    // Nine more steps exceed the maximum of 4, so the bar must stop at 360. The same step count
    // taken away must stop at zero.
    bar.increase(9);
    game.wait(5s);
    EXPECT_EQ(filled(), 360);
    EXPECT_TRUE(bar.is_finished());
    bar.decrease(9);
    EXPECT_EQ(bar.current, 0);

    // A share of a zero maximum would be 0 / 0. The comparison with 0 would also fail for a NaN.
    bar.max = 0;
    bar.reset();
    bar.show();
    game.wait(500ms);
    EXPECT_EQ(filled(), 0);
}

TEST_F(Furniture, OnlyAPartlyFilledBarStaysRaisedAndIsPlayedAgain) {
    auto& bars = enter().add<ProgressBars>(game.core);
    ProgressBar& brush = bars.add_bar("brush", 2, 0ms);
    ProgressBar& spray = bars.add_bar("spray", 1, 0ms);
    // True if the bars are raised once 133 ms have passed. The generic parameter accepts both a
    // bar and std::nullopt.
    const auto select = [&](auto&& bar) {
        bars.set_progress_bar(bar);
        game.wait(133ms);
        return bars.y == 0;
    };
    const double empty = brush.fill.x;

    EXPECT_TRUE(select(brush));
    EXPECT_EQ(bars.alpha, 1);
    EXPECT_EQ(bars.children().back().get(), &brush);
    EXPECT_FALSE(select(std::nullopt));
    brush.increase();
    spray.increase();
    EXPECT_TRUE(select(brush));
    // Brush stands at 1 of 2 steps, yet its fill is back at the empty place when it is selected
    // again.
    EXPECT_EQ(brush.fill.x, empty);
    // Deselecting does not lower a bar at 1 of 2. Spray, at 1 of 1, goes down below, as the empty
    // brush did above.
    EXPECT_TRUE(select(std::nullopt));
    EXPECT_TRUE(select(spray));
    EXPECT_GT(spray.fill.x, empty);
    EXPECT_FALSE(select(std::nullopt));

    // The delayed call would come due at 50 ms, within the 133 ms that select waits, and would
    // raise the half-filled brush if it were still pending.
    bars.set_progress_bar(brush, 50ms);
    EXPECT_FALSE(select(std::nullopt)) << "only the last call acts";
    EXPECT_FALSE(bars.finished_progress_bars());
    brush.increase();
    EXPECT_TRUE(bars.finished_progress_bars());
}

TEST_F(Furniture, ToolsAreSpreadEvenlyAndHintsLeaveTheirScaleAsItWas) {
    Showroom& room = enter();
    Rect& tool = placed(room.add<Rect>(Size{100, 10}), {.y = 400, .rotation = -45, .scale = 0.8});
    const auto spots = arrange_tools(
        game.core, {room.add<Rect>(Size{40, 10}), tool, room.add<Rect>(Size{60, 10})});
    const double left = game.platform.screen.left();
    // The spots fit a width of 360. The tools take 40 + 100 * 0.8 + 60 = 180, with the rotation
    // left out; the other 180 gives each tool 60, half on either side. The centres are then 30 +
    // 20 = 50, 130 + 40 = 170 and 270 + 30 = 300.
    EXPECT_EQ(spots[0].start_x, left + 50);
    EXPECT_EQ(tool.position(), (Point{left + 170, spots[1].start_y}));
    EXPECT_EQ(spots[2].start_x, left + 300);

    // The second bounce starts while the first is still under way. If it took the scale of that
    // moment as the one to return to, the tool would not end at 0.8.
    for (int i = 0; i < 2; ++i) {
        bounce(game.core, tool);
        game.wait(200ms);
        EXPECT_NE(tool.scale_x, 0.8);
    }
    game.wait(1s);
    EXPECT_EQ(tool.scale_x, 0.8);
}

TEST_F(Furniture, TheLampStaysOnUntilTheReception) {
    // Each call opens a new room with a new patient and a new lamp, so the light can only be on if
    // its state is kept outside the scene.
    const auto lit_in_a_new_room = [&] {
        enter().add<Lamp>(game.practice);
        return game.node("light").alpha > 0;
    };
    EXPECT_FALSE(lit_in_a_new_room());
    game.tap("light_switch");
    EXPECT_TRUE(lit_in_a_new_room());
    game.enter("reception");
    EXPECT_FALSE(lit_in_a_new_room());
}

TEST_F(Furniture, TheWinParticlesShowerTheScreenAndEnd) {
    enter().add<WinParticles>(game.core).play();
    // The reference is read again after each wait, so it shows the particles alive at that moment:
    // many at 900 ms, none at 2100 ms.
    const auto& stars = game.node<Emitter>("win_emmiter_2").particles();
    game.wait(900ms);
    EXPECT_GT(stars.size(), 10);
    game.wait(1200ms);
    EXPECT_EQ(stars.size(), 0);
}

struct GameOver : Furniture {
    int replays = 0;

    GameOverPopup& lose(int score = 3) {
        return game_over_popup(score, game.scene<Showroom>().stars, false, [this] { ++replays; });
    }
    // The waits give the popup and then the dialog time to open before they are used.
    MinigameDialog& lose_and_ask_for_a_replay() {
        GameOverPopup& popup = lose();
        game.wait(1100ms);
        game.tap(popup.replay_button);
        game.wait(1800ms);
        return game.node<MinigameDialog>("popup");
    }
};

TEST_F(GameOver, EachReplayCostsMoreUpToSevenAndCannotBeUndoneOncePaid) {
    enter(20);
    // The purse goes 20 - 6 = 14, 14 - 7 = 7, 7 - 7 = 0. The price rises within one visit, so the
    // scene is entered once, before the loop.
    for (const auto& [price, left] : {std::pair{"= 6", 14}, {"= 7", 7}, {"= 7", 0}}) {
        MinigameDialog& dialog = lose_and_ask_for_a_replay();
        EXPECT_EQ(game.node<Text>("text").text(), price);
        EXPECT_EQ(dialog.darkness.alpha, 0) << "the screen is dim already";
        // Kept as a point because the tapping goes on after the dialog has been answered.
        const Point confirm = dialog.confirm_button.to_content();
        for (int i = 0; i < 25; ++i) {
            game.tap(confirm);
            game.back();
        }
        game.wait(500ms);
        // Has to stop the test on failure, as the next round looks for the Showroom again.
        ASSERT_EQ(game.scene_name(), "showroom");
        EXPECT_EQ(store.get_coins(), left);
        EXPECT_FALSE(store._darkness);
        EXPECT_EQ(status(), Status::win);
    }
    EXPECT_EQ(replays, 3);
}

TEST_F(GameOver, TooFewStarsShakeThePriceAndLeaveBothButtonsWorking) {
    enter(5);
    MinigameDialog& dialog = lose_and_ask_for_a_replay();
    // The button's parent is what shakes, so its resting place is noted first and must be reached
    // again after both shakes.
    const Node& price = *dialog.confirm_button.parent();
    const double rest = price.x;
    for (int i = 0; i < 2; ++i) {
        game.tap(dialog.confirm_button);
        EXPECT_TRUE(game.wait_until([&] { return price.x != rest; }, 500ms));
        game.wait(500ms);
        EXPECT_EQ(price.x, rest);
    }
    game.tap(dialog.close_button);
    EXPECT_TRUE(game.reaches("reception", 1s));
    EXPECT_EQ(store.get_coins(), 5);
    // Asking without paying leaves the price of the visit as it was.
    EXPECT_EQ(game.practice.minigame_price, 5);
    EXPECT_EQ(replays, 0);
}

TEST_F(GameOver, TheBackKeyLeadsToTheReceptionWithTheVisitWonAtAnyMoment) {
    for (Millis moment{}; moment < 3s; moment += 100ms) {
        SCOPED_TRACE(moment.count());
        const Point back = enter(20).back.button.position();
        GameOverPopup& popup = lose();
        // The replay button is released at 900 ms, so the later moments press the back key with
        // the replay dialog on its way or open.
        game.platform.timers.after(popup, 900ms, [&] { popup.replay_button.release(); });
        game.wait(moment);
        // The limit of 40 turns a scene that is stuck into a failed assertion instead of an
        // endless loop.
        for (int i = 0; i < 40 && game.scene_name() == "showroom"; ++i) {
            game.back();
            game.tap(back);
        }
        ASSERT_EQ(game.scene_name(), "reception");
        EXPECT_EQ(status(), Status::win);
        EXPECT_EQ(store.get_coins(), 20);
    }
}

TEST_F(GameOver, AQuickFingerOnThePriceIsNotLostInTheDialogsOpening) {
    for (Millis moment = 300ms; moment < 1100ms; moment += 50ms) {
        auto& dialog = enter(5).add<MinigameDialog>(
            game.practice, MinigameDialogParams{.confirm_callback = [this] { ++replays; }});
        game.wait(moment);
        dialog.confirm_button.release();
        game.wait(500ms);
        // The exchange also sets the counter back to zero for the next moment.
        EXPECT_EQ(std::exchange(replays, 0), 1) << moment.count();
    }
}

TEST_F(GameOver, LongTextsAreFittedToTheirPlaces) {
    enter();
    // Set before the popup is built, so that its texts are made in Spanish. The widths below are
    // the places they have to fill exactly.
    game.core.curr_lang = &language_spa;
    lose(1234);
    EXPECT_EQ(game.node<Text>("score").text(), "Puntuación: 1234");
    EXPECT_NEAR(game.node("score").bounds_in_parent().width(), 150, 1e-9);
    EXPECT_NEAR(game.node("title").bounds_in_parent().width(), 200, 1e-9);
    EXPECT_NEAR(game.node("star").x, 78, 1e-9);
}

}  // namespace
}  // namespace zarvelo
