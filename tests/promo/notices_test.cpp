/*
 * Checks two notices: the privacy strip, whose text comes from a server, and the EU policy
 * message, which depends on a local record. For the strip, start() makes a first run with a given
 * reply, while restart() keeps the documents and the server, so a test can see whether the game
 * asks again. The strip keeps the ad banner hidden while it is up, and a mark in the documents
 * stops it from coming back. The EU policy tests need no server and work on a plain game.
 */
#include "platform/storage/json.hpp"
#include "platform/text/text.hpp"
#include "promo/eu_policy.hpp"
#include "promo/lib_gdpr_notice/notice_strip.hpp"
#include "promo/promo_game.hpp"

namespace zarvelo {
namespace {

using testing::HasSubstr;

// Compared as a whole, so a change in the order of the parameters fails the tests too. A ping is
// this same target with an action added.
const std::string request =
    "/get_gdpr_config.php?store=play&app=zarvelo&bid=com.morvik.zarvelo&fv=0";

struct PrivacyNotice : testing::Test {
    /// A first run, whose request is answered with `reply`.
    void start(const Answer& reply, Panel panel = {}) {
        game.reset();
        documents.emplace();
        server.emplace().answer("fv=0", reply);
        // The target of a ping contains fv=0 too, so pings need an answer of their own.
        server->answer("&action=", ping);
        restart(panel);
    }
    void restart(Panel panel = {}) {
        game.reset();
        game.emplace(play_edition({.notice = server->host()},
                                  {.panel = panel, .documents = documents->path()}));
    }

    NoticeStrip* strip() { return game->practice.lib_gdpr_notice->notice(); }
    Bounds bounds(std::string_view part) { return strip()->find(part)->content_bounds(); }
    bool marked() { return document(*game, "gdpr_notice.json") == Json{{"seen", true}}; }
    bool banner_hidden() { return game->practice.lib_ads.keep_banner_hidden; }

    Answer ping;
    std::optional<TestServer> server;
    std::optional<TemporaryDirectory> documents;
    std::optional<TestGame> game;
};

TEST_F(PrivacyNotice, IsAskedForOnlyUntilItHasBeenSeenOrIsNotNeeded) {
    // The text "e" means that no notice is needed: nothing is shown, but the mark is set as if it
    // had been seen. After the restart neither case asks again.
    for (const auto& [reply, shown] :
         {std::pair{R"({"t": "Hi"})", true}, {R"({"t": "e"})", false}}) {
        start({reply});
        EXPECT_EQ(strip() != nullptr, shown);
        EXPECT_EQ(banner_hidden(), shown);
        EXPECT_TRUE(marked());
        restart();
        EXPECT_FALSE(strip());
        EXPECT_THAT(server->requests(), ElementsAre(request));
    }
}

TEST_F(PrivacyNotice, TheShippedEditionNeverAsks) {
    GameSetup options = play_edition({.notice = server.emplace().host()});
    // The server is there and its address is set, so the missing request is due to the edition
    // alone.
    options.build.edition = Edition::vestrano;
    game.emplace(options).wait(1s);
    EXPECT_THAT(server->requests(), IsEmpty());
}

TEST_F(PrivacyNotice, EveryWayOfGoingFreesTheBannerAndPingsOnce) {
    const Callback ways[] = {
        [&] {
            // The second press lands on the button while the strip is on its way out, and must not
            // send a second close ping.
            game->tap("close_button");
            game->down(bounds("close_button").centre());
        },
        [&] { game->wait(600ms); },
        [&] { game->enter("menu"); },
    };
    for (const Callback& go : ways) {
        start({R"({"t": "Hi", "n": 1, "ttc": 5000})"});
        game->wait(4200ms);
        ASSERT_TRUE(strip());
        go();
        game->wait(150ms);
        EXPECT_FALSE(strip());
        EXPECT_FALSE(banner_hidden());
        EXPECT_TRUE(marked());
        EXPECT_THAT(server->requests(),
                    ElementsAre(request, request + "&action=open", request + "&action=close"));
    }
}

TEST_F(PrivacyNotice, ComesAgainWhenTheOpenPingFailed) {
    // With "n": 1 the mark waits for the reply to the open ping. That reply is cut short here, so
    // the notice counts as unseen and the next start shows it again.
    ping = {.body = "Thanks", .fault = Answer::Fault::cut_short};
    start({R"({"t": "Hi", "n": 1})"});
    EXPECT_FALSE(marked());
    restart();
    EXPECT_TRUE(strip());
}

TEST_F(PrivacyNotice, AReplyAfterTheMenuWasLeftIsIgnored) {
    start({""});
    server->answer("fv=0", {R"({"t": "Hi"})"});
    // A new notice asks again within the same run. Entering the menu straight afterwards leaves
    // the scene it belongs to before the reply arrives.
    game->practice.lib_gdpr_notice.emplace(game->core, nullptr);
    game->enter("menu");
    game->wait(1s);
    EXPECT_FALSE(strip());

    game->practice.lib_gdpr_notice.emplace(game->core, nullptr);
    game->wait(1s);
    EXPECT_TRUE(strip());
    // This notice was given a null second argument, and it shows its strip without hiding the
    // banner.
    EXPECT_FALSE(banner_hidden());
}

TEST_F(PrivacyNotice, AUselessReplyShowsNothingAndIsNotAskedForAgainInThatRun) {
    // Bad status, broken or cut JSON, values that are no object, a text that is missing, empty or
    // no string, one of 1,048,576 letters and one of 500 line breaks.
    const Answer replies[] = {
        {.body = "<html>", .status = 500},
        {R"({"t": "H)"},
        {.body = R"({"t": "Hi"})", .fault = Answer::Fault::cut_short},
        {R"("e")"},
        {R"(["t"])"},
        {R"({"ttc": 5000, "n": 1})"},
        {R"({"t": ""})"},
        {R"({"t": {"en": "Hi"}})"},
        {Json{{"t", std::string(1 << 20, 'W')}}.dump()},
        {Json{{"t", std::string(500, '\n')}}.dump()},
    };
    for (const Answer& reply : replies) {
        SCOPED_TRACE(reply.body.substr(0, 40));
        start(reply);
        EXPECT_FALSE(strip());
        // Entering the menu again does not send a second request. The mark stays unset, so the
        // notice is not taken as seen.
        game->enter("menu");
        game->wait(500ms);
        EXPECT_FALSE(marked());
        EXPECT_THAT(server->requests(), SizeIs(1));
    }
}

TEST_F(PrivacyNotice, TheStripFitsItsLinesAndStaysOnTheScreen) {
    struct Case {
        const char* reply;
        double drop, height;
        Panel panel{};
    };
    // The height is 10 points plus 13 a line: 23 for one, 36 for two, 62 for four, an empty line
    // included. Both a real line break and a written backslash and n divide lines. A y of "40"
    // counts as 40 and "low" as 0, and 1e300 stops where the strip still fits, at 568 - 23. The
    // inset of 40 pixels on the last panel is 20 points, added to y.
    const Case cases[] = {
        {R"({"t": "One"})", 0, 23},
        {R"({"t": "One\\nTwo", "y": 40})", 40, 36},
        {R"({"t": "One\\n\\nThree\nFour", "y": "40"})", 40, 62},
        {R"({"t": 5, "y": "low", "ttc": [1], "n": true, "pp": {}})", 0, 23},
        {R"({"t": "One", "y": -1e300, "ttc": -5, "n": -1})", 0, 23},
        {R"({"t": "One", "y": 1e300, "ttc": 1e300})", 568 - 23, 23},
        {R"({"t": "One", "y": 5})", 5 + 20, 23, {640, 1136, 40, 0}},
    };
    for (const auto& [reply, drop, height, panel] : cases) {
        SCOPED_TRACE(reply);
        start({reply}, panel);
        game->wait(1s);
        ASSERT_TRUE(strip());
        // The screen is 568 points high around a content of 480, so its top edge lies at -44.
        EXPECT_EQ(bounds("bg"), Bounds::from_corner({0, -44 + drop}, {320, height}));
        EXPECT_NEAR(bounds("lines").centre().y, bounds("bg").centre().y, height == 23 ? 0.01 : 2);
        EXPECT_THAT(server->requests(), SizeIs(1));
    }
}

TEST_F(PrivacyNotice, ATextThatIsTooWideShrinksAsAWhole) {
    start({Json{{"t", "Short\\n" + std::string(1900, 'W')}}.dump()});
    EXPECT_NEAR(bounds("text_2").width(), 290, 1e-6);
    // The scale that brings the wide line down to 290 points is used for the short line as well,
    // and for both directions.
    EXPECT_EQ(game->node("text_1").scale_y, game->node("text_2").scale_x);
    game->platform.graphics.capture();
}

TEST_F(PrivacyNotice, ATapOffersThePolicyButOnlyAWebPageIsOpened) {
    // A null address leads to the edition's own policy page, and a file address opens nothing.
    // Each list holds the pages opened after both answers, so "No" must open none.
    const std::pair<Json, std::vector<std::string>> cases[] = {
        {nullptr, {"https://maker.example/privacy"}},
        {"https://other.example/pp", {"https://other.example/pp"}},
        {"file:///etc/passwd", {}},
    };
    for (const auto& [address, opened] : cases) {
        start({Json{{"t", "Hi"}, {"pp", address}}.dump()});
        for (const char* answer : {"No", "Yes"}) {
            game->tap(*strip());
            game->answer(answer);
        }
        EXPECT_EQ(game->urls, opened);
    }
}

TEST_F(PrivacyNotice, TheGateOpensBehindTheStripAndOutlastsIt) {
    start({R"({"t": "Hi", "ttc": 1000})"});
    game->core.morvik_settings.parental_gate = true;
    game->tap(*strip());
    // The last child is drawn on top, so the strip stays above the gate that its own tap opened.
    EXPECT_EQ(game->content().children().back().get(), strip());
    game->wait(2s);
    EXPECT_FALSE(strip());
    EXPECT_TRUE(game->core.parental_gate.open_dialog());
    // The gate comes before the question about the policy, so no alert is up while the gate is
    // unanswered.
    EXPECT_FALSE(game->platform.alerts.current());
}

TEST(EuPolicy, ComesBackUntilItIsClosed) {
    TestGame game(play_edition({}));
    const Alerts& alerts = game.platform.alerts;
    eu_policy::show(game.core);
    ASSERT_TRUE(alerts.current());
    EXPECT_THAT(alerts.current()->message, HasSubstr("to personalise content"));
    // Opening the details does not count as closing the message, and neither does Back, so the
    // message returns after both.
    game.answer("See details");
    eu_policy::show(game.core);
    game.back();

    game.core.morvik_settings.coppa = true;
    eu_policy::show(game.core);
    ASSERT_TRUE(alerts.current());
    EXPECT_THAT(alerts.current()->message, HasSubstr("to deliver ads"));
    game.answer("Close message");
    eu_policy::show(game.core);

    EXPECT_FALSE(alerts.current());
    EXPECT_EQ(game.platform.files.read("eu_policy.data"), "is_first_run<=>0~");
    EXPECT_THAT(game.urls, ElementsAre("https://maker.example/eu-policy.shtml"));
}

TEST(EuPolicy, OnlyARecordThatSaysSoBringsItBack) {
    TestGame game(play_edition({}));
    // With no file at all the message is shown, as in the test above. A file that exists but does
    // not clearly say 1 keeps it away, whether it is empty, cut off or unreadable.
    for (const char* record : {"", "other<=>1~", "is_first_run<=>yes~", "is_first", "\xff~~<=>"}) {
        game.platform.files.write("eu_policy.data", record);
        eu_policy::show(game.core);
        EXPECT_FALSE(game.platform.alerts.current()) << record;
    }
    game.platform.files.write("eu_policy.data", "is_first_run<=>1~");
    eu_policy::show(game.core);
    EXPECT_TRUE(game.platform.alerts.current());
}

}  // namespace
}  // namespace zarvelo
