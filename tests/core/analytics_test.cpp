/*
 * Checks what reaches the three analytics services and what happens after an error. The fixture
 * registers a strict mock for the web service, and one recorder for both the app and the game
 * service, then lets the edition and settings decide which of them are used. Tests call the
 * logging functions in `utils` or make a timer throw, and look at the return values, the recorder
 * and the exit status.
 */
#include "support/game.hpp"

namespace zarvelo {
namespace {

using testing::StrictMock;

struct Web : WebAnalytics {
    MOCK_METHOD(void, start, (const std::string&, const std::string&), (override));
    MOCK_METHOD(void, log_event, (const std::string&, const std::string&, const std::string&),
                (override));
    MOCK_METHOD(void, log_screen, (const std::string&), (override));
};

/// Keeps the latest of everything.
struct Recorder : AppAnalytics, GameAnalytics {
    // The two interfaces start differently; the one with options is where the game key arrives.
    void start() override {}
    void start(const Options& options) override { game_key = options.game_key; }
    void set_debug_mode(bool) override {}
    void log_event(const std::string& event, const AnalyticsParameters& values) override {
        category = event;
        parameters = values;
    }
    void log_error(const std::string& text) override { error = text; }
    void log_screen(const std::string& name) override { screen = name; }

    std::string category, error, screen, game_key;
    AnalyticsParameters parameters;
};

struct Reporting : testing::Test {
    // Registers the fixture's own objects, so a test can examine them while the game uses them. It
    // returns options, not a game, which leaves room for changes before the start.
    GameSetup edition(Edition edition) {
        GameSetup options{.build = {.edition = edition, .accounts = {.web_analytics = "XX-1-2"}}};
        options.setup.plugins.add<WebAnalytics>(WebAnalytics::name, web);
        options.setup.plugins.add<AppAnalytics>(AppAnalytics::name, recorder);
        options.setup.plugins.add<GameAnalytics>(GameAnalytics::name, recorder);
        return options;
    }
    // Throws inside a timer's callback, so the error takes the game's own path and doesn't end the
    // test. The delay is 0 ms, and the wait gives the timer a chance to run.
    static void fail_once(TestGame& game) {
        game.expects_errors = true;
        game.content().after(0ms, [] { throw std::runtime_error("ouch"); });
        game.wait(50ms);
    }

    // A strict mock fails on calls that were not expected, so the tests without expectations also
    // prove that the web service stays silent.
    std::shared_ptr<Web> web = std::make_shared<StrictMock<Web>>();
    std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
};

TEST_F(Reporting, AnEditionWithoutAdvertsSendsNothing) {
    TestGame game(edition(Edition::amazon));
    EXPECT_FALSE(utils::logEvent(game.core, "ads", "shown"));
    EXPECT_FALSE(utils::logScreen(game.core, "menu"));
    // Still the initial empty text: entering the menu at the start was not reported either.
    EXPECT_EQ(recorder->screen, "");
}

TEST_F(Reporting, TheAppServiceGetsSafeParameters) {
    TestGame game(edition(Edition::play));
    EXPECT_EQ(recorder->screen, "menu");

    // Keys are cut to 40 characters and texts to 100: `a b c d` has 7, which leaves room for 93 of
    // the 200 letters. A `\r\n` pair becomes one space, not two.
    EXPECT_TRUE(
        utils::logEvent(game.core, "tap",
                        AnalyticsParameters{{std::string(50, 'k'), 7.0},
                                            {"text", "a\r\nb\rc\nd" + std::string(200, 'v')}}));
    EXPECT_EQ(recorder->parameters,
              (AnalyticsParameters{{std::string(40, 'k'), 7.0},
                                   {"text", "a b c d" + std::string(93, 'v')}}));
    // An event without a value gets `not_set`, and one without a name is refused.
    EXPECT_TRUE(utils::logEvent(game.core, "ads", "shown"));
    EXPECT_EQ(recorder->parameters, (AnalyticsParameters{{"shown", "not_set"}}));
    EXPECT_FALSE(utils::logEvent(game.core, "", "shown"));
}

TEST_F(Reporting, TheWebServiceGetsTexts) {
    // The expectations must be in place before the game is built, because building it already
    // starts the service and reports the menu.
    EXPECT_CALL(*web, start("Zarvelo", "XX-1-2"));
    EXPECT_CALL(*web, log_screen("menu"));
    // The value that the call below leaves out arrives as the text `nil`.
    EXPECT_CALL(*web, log_event("ads", "shown", "nil"));
    GameSetup options = edition(Edition::play);
    options.adjust = [](Settings& settings) { settings.google_analytics = true; };
    TestGame game(options);
    utils::logEvent(game.core, "ads", "shown");
}

TEST_F(Reporting, TheGameServiceNeedsBothKeysAndAnEventId) {
    TestGame game(edition(Edition::vestrano));
    game.core.morvik_settings.gameanalytics_game_key = "game";
    // One key is not enough; the second attempt succeeds once the secret is set too.
    EXPECT_FALSE(utils::init_gameanalytics(game.core));
    game.core.morvik_settings.gameanalytics_secret_key = "secret";
    EXPECT_TRUE(utils::init_gameanalytics(game.core));
    EXPECT_EQ(recorder->game_key, "game");
    // Even with the service running, parameters without an `event_id` are turned down.
    EXPECT_FALSE(utils::log(game.core, {{"value", 1.0}}));
    EXPECT_TRUE(utils::log(game.core, {{"event_id", "won"}}));
    EXPECT_EQ(recorder->category, "design");
}

TEST_F(Reporting, AReleaseBuildReportsEveryErrorAndGoesOn) {
    TestGame game(edition(Edition::play));
    // Twelve errors are more than a debug build survives, so this shows that its limit doesn't
    // apply here.
    for (int i = 0; i < 12; ++i) fail_once(game);
    EXPECT_EQ(recorder->error, "errorMessage: ouch stackTrace: timer");
    EXPECT_FALSE(game.platform.exit_status);

    // From here on errors are fatal, and a single one sets the exit status.
    utils::handleErrors(game.core, true);
    fail_once(game);
    EXPECT_TRUE(game.platform.exit_status);
}

TEST_F(Reporting, ADebugBuildShowsTenErrorsAndEndsAtTheEleventh) {
    TestGame game({.build = {.debug = true}});
    game.core.console.start({.terminal = true});
    // Errors 0 to 9 are shown and survived; the next call to `fail_once` is the eleventh and ends
    // the game. The count in the log starts at 0, as the heading below shows.
    for (int i = 0; i < 10; ++i) fail_once(game);
    EXPECT_THAT(game.log_lines(), testing::Contains(testing::HasSubstr("-- RUNTIME ERROR ( 0 ) " +
                                                                       std::string(43, '-'))));
    EXPECT_FALSE(game.platform.exit_status);
    fail_once(game);
    EXPECT_TRUE(game.platform.exit_status);
}

}  // namespace
}  // namespace zarvelo
