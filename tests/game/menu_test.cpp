/*
 * Starts the whole game at its menu and checks what the start, music and privacy buttons lead to.
 * Each test builds its own TestGame and taps nodes by name; what must outlast a game, such as the
 * music setting, goes through a shared documents directory. Time passes only through the game's
 * clock.
 */
#include "core/toggle.hpp"
#include "support/game.hpp"

namespace zarvelo {
namespace {

/// Counts its visits, so that these tests need nothing of the real reception.
struct Lobby : Group, Scene {
    // Counting in the constructor catches a second reception that is built by a double tap.
    Lobby(Group& parent, int& visits) : Group(parent) { ++visits; }
};

TEST(Menu, EveryWayToStartLeadsToTheReceptionOnceAndWithoutAPatient) {
    for (const auto& [target, delay] :
         {std::pair{"start_area", 100ms}, {"logo", 550ms}, {"start_button", 550ms}}) {
        SCOPED_TRACE(target);
        TestGame game;
        int visits = 0;
        game.platform.scenes.define<Lobby>("reception", visits);
        // A patient is put in place and the sounds so far are dropped, so that the checks at the
        // end measure the start alone.
        game.practice.patient.emplace();
        game.sounds.clear();

        game.tap(target);
        game.tap(target);
        // The start must fall between 100 ms before the given delay and 50 ms after it: for the
        // logo, between 450 and 600 ms.
        game.wait(delay - 100ms);
        EXPECT_EQ(visits, 0);
        game.wait(150ms);
        EXPECT_EQ(visits, 1);
        game.wait(2s);
        EXPECT_EQ(visits, 1);
        EXPECT_EQ(game.sounds.size(), 1);
        EXPECT_FALSE(game.practice.patient);
    }
}

TEST(Menu, TheMusicSwitchSurvivesARestart) {
    const TemporaryDirectory documents;
    // Each round is a new launch on the same directory and ends by flipping the switch, so the
    // next one must begin with the opposite state.
    for (const bool on : {true, false, true}) {
        TestGame game({.setup = {.documents = documents.path()}});
        EXPECT_EQ(game.node<Toggle>("music_switch").state(), on);
        EXPECT_EQ(game.core.sounds.channels.bgMusic.playing(), on);
        game.tap("music_switch");
        game.wait(400ms);
        EXPECT_EQ(game.core.sounds.channels.bgMusic.playing(), !on);
    }
}

TEST(Menu, ThePrivacyButtonAsksBeforeItOpensThePage) {
    // Without an address for the policy there is no button.
    EXPECT_FALSE(TestGame().find("privacy_button"));

    const std::string page = "https://maker.example/privacy";
    TestGame game({.build = {.edition = Edition::play, .pages = {.privacy_policy = page}}});
    EXPECT_EQ(game.node<Text>("version").text(), "1.20.p");
    for (const char* answer : {"No", "Yes"}) {
        game.tap("privacy_button");
        game.answer(answer);
    }
    // One entry after two answers: "No" opened nothing.
    EXPECT_THAT(game.urls, testing::ElementsAre(page));

    // With the gate on, its dialog takes the place of the alert.
    game.core.morvik_settings.parental_gate = true;
    game.tap("privacy_button");
    EXPECT_TRUE(game.core.parental_gate.open_dialog());
    EXPECT_FALSE(game.platform.alerts.current());
}

TEST(Menu, AVisitLeavesNothingBehind) {
    TestGame game;
    // Counted before anything is touched; the 3 s below let the old menu and its change of scene
    // end before the second count.
    const Live before = game.live();
    game.tap("music_switch");
    game.enter("menu");
    game.wait(3s);
    EXPECT_EQ(game.live(), before);
}

}  // namespace
}  // namespace zarvelo
