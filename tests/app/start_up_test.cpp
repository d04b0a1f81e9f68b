/*
 * Checks how the app starts, how rooms choose patients, and what the back key and the system bars
 * do. Most tests build a `TestGame` for a given device or edition, send it keys and answers, and
 * read the state of the platform. The first one drives an `App` directly, to look at the moments
 * before the menu.
 */
#include "core/utils.hpp"
#include "support/game.hpp"

namespace zarvelo {
namespace {

using testing::ElementsAre;

GameSetup speaking(std::string_view locale, Edition edition = Edition::vestrano) {
    return {.setup = {.device = {.locale = Locale::named(locale)}}, .build = {.edition = edition}};
}

// A bare scene that stands in for a real room. It counts in the test's own variable, so the count
// outlives the scene.
struct AnyScene : Group, Scene {
    AnyScene(Group& parent, int& back_presses) : Group(parent), back_presses(back_presses) {}
    // The incremented count converts to `true`, since the tests start it at 0.
    bool onBackButtonPressed() override { return ++back_presses; }
    int& back_presses;
};

TEST(StartUp, TheMenuAndItsMusicComeAfterAQuarterOfASecond) {
    TestDevice device;
    App app(device.platform, make_settings({}, device.platform));
    EXPECT_THAT(device.log_lines(),
                ElementsAre(testing::StartsWith("Xxxxxxxxxxxxx Zarvelo 1.20 - ")));

    // Still 50 ms short of the start, so the back key must have no effect: no alert, and no menu
    // yet.
    device.wait(200ms);
    device.back();
    EXPECT_FALSE(app.started());
    EXPECT_FALSE(device.platform.alerts.current());

    device.wait(50ms);
    EXPECT_EQ(device.platform.scenes.current_name(), "menu");
    EXPECT_THAT(device.sounds, ElementsAre("sfx/bg_music.ogg"));
}

TEST(StartUp, TheSeedOfTheSetupDecidesTheGame) {
    // The game is a temporary that lives until the end of the return statement, long enough for
    // the number to be drawn and copied.
    const auto draw = [](std::uint64_t seed) {
        return TestGame({.setup = {.seed = seed}}).platform.random.real();
    };
    EXPECT_EQ(draw(3), draw(3));
    EXPECT_NE(draw(3), draw(4));
}

TEST(StartUp, EnteringARoomBringsAPatientOfItsCase) {
    TestGame game;
    int back_presses = 0;
    for (const auto& [scene, disease] : {std::pair{"dentist_2", Disease::dentist},
                                         {"orthodontist_3", Disease::orthodontist},
                                         {"minigame_2", Disease::minigame_2}}) {
        game.platform.scenes.define<AnyScene>(scene, back_presses);
        game.enter(scene);
        EXPECT_EQ(game.practice.disease, disease) << scene;
    }
    // An unknown room is refused, and the patient of the last valid one stays.
    EXPECT_FALSE(game.app.enter("dentist_9"));
    EXPECT_EQ(game.practice.disease, Disease::minigame_2);
}

TEST(BackKey, OnTheMenuItAsksToExitInTheDevicesLanguage) {
    TestGame game(speaking("de_AT"));
    game.back();
    ASSERT_TRUE(game.platform.alerts.current());
    EXPECT_EQ(game.platform.alerts.current()->message, "Wirklich beenden?");
    game.answer("Nein");
    // The first of these two presses opens the question again, the second closes it without an
    // answer. Neither may set an exit status.
    game.back();
    game.back();
    EXPECT_FALSE(game.platform.alerts.current());
    EXPECT_FALSE(game.platform.exit_status);

    game.back();
    game.answer("Ja");
    EXPECT_EQ(game.platform.exit_status, 0);
}

TEST(BackKey, AnEditionWithoutLanguagesAsksInEnglish) {
    TestGame game(speaking("de_DE", Edition::windows));
    game.back();
    ASSERT_TRUE(game.platform.alerts.current());
    EXPECT_EQ(game.platform.alerts.current()->title, "Confirmation");
}

TEST(BackKey, ReachesTheSceneOnlyWhenNoOverlayIsOpenAndNothingLoads) {
    TestGame game;
    int presses = 0;
    game.platform.scenes.define<AnyScene>("room", presses);
    game.enter("room");

    // Two overlays hold the block at once. Removing the upper one must not lift the hold of the
    // lower, so the first press below is still swallowed.
    Group &lower = game.content().add<Group>(), &upper = game.content().add<Group>();
    game.core.KEY_EVENT_BLOCKED.hold(lower);
    game.core.KEY_EVENT_BLOCKED.hold(upper);
    upper.remove();
    game.back();
    lower.remove();

    // Now no overlay is left, and loading alone has to hold the key back.
    utils::show_loading(game.core, true);
    game.back();
    utils::show_loading(game.core, false);
    EXPECT_EQ(presses, 0);

    // With both obstacles gone the press reaches the scene. The scene returns `true`, so no exit
    // question follows.
    game.back();
    EXPECT_EQ(presses, 1);
    EXPECT_FALSE(game.platform.alerts.current());
}

TEST(BackKey, WhichKeyItIsDependsOnTheDevice) {
    // Returns a flag and not the alert, because the alert belongs to a game that ends with the
    // lambda.
    const auto asks = [](Device device, const std::string& key) {
        TestGame game({.setup = {.device = std::move(device)}});
        game.press(key);
        return game.platform.alerts.current() != nullptr;
    };
    EXPECT_FALSE(asks({}, "q"));
    EXPECT_TRUE(asks({.simulator = true}, "q"));
    EXPECT_TRUE(asks({.platform = PlatformKind::windows_phone}, "back"));
    EXPECT_FALSE(asks({.platform = PlatformKind::ios, .simulator = true}, "back"));
}

TEST(ImmersiveMode, ComesBackAfterAResumeAndAnAlertFromTheLowestApiLevelOn) {
    // The two levels on either side of the limit: 18 must leave the bars alone, 19 must hide them.
    for (const int api_level : {18, 19}) {
        TestGame game({.setup = {.device = {.api_level = api_level}}});
        // Reading also resets the state to `normal`, so each check sees only what was set since
        // the one before. Without the reset, the value from the start would satisfy the later
        // checks as well.
        const auto bars_were_hidden = [&game] {
            return std::exchange(game.platform.system.ui_visibility, SystemUiVisibility::normal) ==
                   SystemUiVisibility::immersive_sticky;
        };
        EXPECT_EQ(bars_were_hidden(), api_level == 19);
        game.away(1s);
        EXPECT_EQ(bars_were_hidden(), api_level == 19);
        game.platform.alerts.show({.buttons = {"OK"}});
        game.answer("OK");
        EXPECT_EQ(bars_were_hidden(), api_level == 19);
    }
}

}  // namespace
}  // namespace zarvelo
