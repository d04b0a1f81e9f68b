/*
 * Drives the screen that advertises other games, and the button that leads to it, against a local
 * test server. A test sets the server's answers, calls open() to build the screen anew, lets game
 * time pass, and then reads the pictures shown, the requests received and the documents stored.
 * The server, the documents and the game are separate, so reset() replaces all three while
 * restart() builds a new game that finds what the last one stored. Jumps of 23 and 24 hours decide
 * whether a stored list is still fresh.
 */
#include <filesystem>

#include <fmt/core.h>

#include "platform/render/codec.hpp"
#include "platform/storage/json.hpp"
#include "platform/widgets/scroll_view.hpp"
#include "promo/lib_crosspromo_v3/games_button.hpp"
#include "promo/lib_crosspromo_v3/games_screen.hpp"
#include "promo/promo_game.hpp"

namespace zarvelo {
namespace {

using more_games::GamesButton;
using Names = std::vector<std::string>;

constexpr const char* list_file = "crosspromo_v3.json";
constexpr const char* version_file = "crosspromo_v3_version_local.json";

// The version sent is that of the stored list, and 0 when there is no usable one.
std::string list_request(std::string_view version) {
    return fmt::format("/dulmar_games/list.php?store=play&app=zarvelo&version={}", version);
}

std::string png(int width = 4, int height = 4) {
    return encode(Bitmap(width, height, {200, 80, 80, 255}), "icon.png").value();
}

/// A service that has every icon, and a game that can be started again on the same documents.
struct MoreGames : testing::Test {
    MoreGames() { reset(); }

    void reset(Panel panel = {}) {
        // The old game goes first, while the server and the folder it uses still exist. The new
        // server must be there before restart(), which puts its address into the options.
        game.reset();
        server.emplace().answer("/new_icons/", {.body = png()});
        documents.emplace();
        restart(panel);
    }
    void restart(Panel panel = {}) {
        // Destroys the old game before the next is built, so that two games do not share one
        // folder.
        game.reset();
        auto options = play_edition({.config = server->host(), .more_games = server->host()},
                                    {.panel = panel, .documents = documents->path()});
        options.setup.plugins = plugins;
        game.emplace(options);
    }

    Json record(const std::string& id) const {
        const std::string icon = server->host() + "/icons/" + id;
        return {{"app_id", id},
                {"app_name", "Game " + id},
                {"url_icon", icon + ".png"},
                {"url_icon_hd", icon + "-hd.png"},
                {"url_store", "store.example/" + id}};
    }
    void serve_records(const Json& games, int version = 7) {
        server->answer("list.php", {Json{{"version", version}, {"games", games}}.dump()});
    }
    void serve(const Names& ids, int version = 7) {
        Json games = Json::array();
        for (const std::string& id : ids) games.push_back(record(id));
        serve_records(games, version);
    }
    Names requests(std::string_view part) const {
        // Keeps the order and the repeats, so a test can tell one request from two.
        Names found = server->requests();
        std::erase_if(found,
                      [part](const auto& target) { return target.find(part) == target.npos; });
        return found;
    }

    Crosspromo& crosspromo() { return game->practice.lib_crosspromo_v3; }
    /// Opens the screen anew.
    void open(Millis wait = 1100ms) {
        // Closing first lets a test call this again while the last screen is still open.
        crosspromo().destroy();
        crosspromo().new_crosspromo();
        game->wait(wait);
    }
    /// The pictures of the nodes `prefix` 1, 2 and so on.
    Names pictures(std::string_view prefix = "icon_") {
        Names names;
        // The next number is the count so far plus one, so the walk ends at the first number that
        // has no node. A group stands for its first child, and an image without a file gives an
        // empty name, which keeps the places in step with the numbers.
        while (Node* node = game->find(fmt::format("{}{}", prefix, names.size() + 1))) {
            if (auto* group = dynamic_cast<Group*>(node)) node = group->children().front().get();
            const ImageFile* file = dynamic_cast<Image&>(*node).file();
            names.push_back(file ? file->name : "");
        }
        return names;
    }
    bool shows_fallback() {
        const Names shown = pictures();
        return !shown.empty() && shown.front() == "cross_v3/rocket_picnic.png";
    }
    void configure(bool more_games) {
        // The switch is sent as the number 1 or 0. The wait afterwards gives the reply time to
        // arrive, so the caller can look at its effect at once.
        server->answer("morvik_rc.php", {Json{{"success", true}, {"mg", int{more_games}}}.dump()});
        game->core.remote_config.get_config();
        game->wait(500ms);
    }
    GamesButton& add_button() {
        return game->platform.scenes.view()->add<GamesButton>(crosspromo());
    }

    // Members are destroyed from the last to the first, so the game goes before the documents and
    // the server it uses. Keep this order.
    Plugins plugins;
    std::optional<TestServer> server;
    std::optional<TemporaryDirectory> documents;
    std::optional<TestGame> game;
};

TEST_F(MoreGames, TheFirstOpeningFetchesTheListAndItsIconsAndLaterOnesNothing) {
    // The default panel asks for the -hd icons and the one of 320 x 480 for the plain ones, yet
    // both report the pictures as a.png and b.png.
    for (const auto& [panel, suffix] : {std::pair{Panel{}, "-hd"}, {Panel{320, 480}, ""}}) {
        reset(panel);
        serve({"a", "b"});
        game->wait(2s);
        // Starting the game fetches nothing; the list is first asked for when the screen opens.
        EXPECT_THAT(requests("list.php"), IsEmpty());

        open(300ms);
        EXPECT_TRUE(game->find("loading_image"));
        game->wait(300ms);
        EXPECT_FALSE(game->find("loading_image"));
        EXPECT_THAT(pictures(), ElementsAre("a.png", "b.png"));
        EXPECT_THAT(pictures("icon_download_"), testing::Each("cross_v3/download_button.png"));

        const Json stored = document(*game, list_file);
        EXPECT_EQ(stored.at("from_web"), true);
        EXPECT_EQ(stored.at("2").at("app_id"), "b");
        EXPECT_EQ(document(*game, version_file).at("version"), 7);

        restart(panel);
        // 23 hours is under the day after which the list is refreshed. The icons are there with no
        // wait because they come from the documents, and the server, which outlives the restart,
        // still has just the requests of the first opening.
        game->away(23h);
        open(0ms);
        EXPECT_THAT(pictures(), ElementsAre("a.png", "b.png"));
        game->wait(11s);
        EXPECT_THAT(requests("list.php"), ElementsAre(list_request("0")));
        EXPECT_THAT(requests("icons"), ElementsAre(fmt::format("/new_icons/a{}.png", suffix),
                                                   fmt::format("/new_icons/b{}.png", suffix)));
    }
}

TEST_F(MoreGames, ADayLaterANewGameIsMarkedOnce) {
    serve({"a"});
    open();
    serve({"b", "a"}, 8);
    // At 24 hours the stored list is due for a refresh, which sends the stored version 7. The game
    // b was not in that list and gets the mark; a was and does not.
    game->away(24h);
    open();
    EXPECT_THAT(requests("list.php"), ElementsAre(list_request("0"), list_request("7")));
    EXPECT_THAT(pictures("icon_download_"),
                ElementsAre("cross_v3/new_big.png", "cross_v3/download_button.png"));

    // Opening again takes the mark away, and the order stays that of the served list, not that in
    // which the games became known.
    open();
    EXPECT_THAT(pictures("icon_download_"), testing::Each("cross_v3/download_button.png"));
    EXPECT_THAT(pictures(), ElementsAre("b.png", "a.png"));
}

TEST_F(MoreGames, AnUnansweredRefreshIsTriedTwentyTimesInARun) {
    serve({"a"});
    open();
    server->answer("list.php", {.body = "Down", .status = 503});
    game->away(24h);
    open(11s);
    EXPECT_THAT(pictures(), ElementsAre("a.png"));
    // The 20 tries are counted over both openings, so closing and opening the screen does not
    // allow 20 more. Meanwhile the stored list stays in use.
    open(11s);
    EXPECT_THAT(requests("version=7"), SizeIs(20));
}

TEST_F(MoreGames, AUselessReplyGivesTheFallbackListOrLeavesTheStoredOne) {
    // Bad status, broken or cut JSON, wrong types, an empty list, records without usable fields, a
    // version of 100,000 digits, 100,000 nested arrays and 9 MiB of blanks. Each goes first to a
    // game with no stored list and then to one that has a list.
    const Answer replies[] = {
        {.body = "<html>Oops</html>", .status = 500},
        {""},
        {"null"},
        {"[1, 2]"},
        {R"({"version": 3, "games": [{"app_id": "a", "url_ic)"},
        {.body = R"({"version": 3, "games": []})", .fault = Answer::Fault::cut_short},
        {R"({"version": 3, "games": []})"},
        {R"({"version": {}, "games": "many"})"},
        {R"({"games": [1, "a", [], {}, {"url_icon": 5}, null]})"},
        {Json{{"version", std::string(100'000, '9')}}.dump()},
        {std::string(100'000, '[')},
        {std::string(9 << 20, ' ')},
    };
    for (const Answer& reply : replies) {
        SCOPED_TRACE(reply.body.substr(0, 60));
        reset();
        server->answer("list.php", reply);
        // With nothing stored, the fallback list appears about ten seconds after opening: not yet
        // at 9.9 s, but there at 10.1 s, even though the bad reply came long before.
        open(9900ms);
        EXPECT_THAT(pictures(), IsEmpty());
        game->wait(200ms);
        EXPECT_TRUE(shows_fallback());
        EXPECT_FALSE(game->find("loading_image"));
        // The fallback is not stored, or the next opening would take it for a fetched list and not
        // ask the server.
        EXPECT_FALSE(game->platform.files.exists(list_file));
        EXPECT_THAT(requests("list.php"), SizeIs(1));

        serve({"a"});
        open();
        server->answer("list.php", reply);
        // Now the list of a is stored and due for a refresh, and the same reply must leave it as
        // it is.
        game->away(24h);
        open(100ms);
        EXPECT_EQ(document(*game, list_file).at("1").at("app_id"), "a");
        // The limit catches the version of 100,000 digits, which must not be written to the
        // document.
        EXPECT_LT(document(*game, version_file).dump().size(), 100);
    }
}

TEST_F(MoreGames, EveryStoreFallsBackWhenTheServiceNeverAnswers) {
    server->answer("list.php", {.fault = Answer::Fault::hang});
    game->patience = 0ms;
    using enum Edition;
    for (const Edition store : {vestrano, amazon, play, itunes, windows, huawei}) {
        // One game serves for all six stores: open() closes the last screen and builds the next
        // for the new store. The wait of 10.1 s just passes the ten seconds before the fallback.
        game->core.morvik_settings.targetPlatform = store;
        open(10100ms);
        EXPECT_TRUE(shows_fallback()) << name_of(store);
    }
}

TEST_F(MoreGames, OnlyAWholePngWithAGoodStatusIsKeptAsAnIcon) {
    const std::string whole = png(64, 64);
    // A good picture with a bad status, a page in place of a picture, two pictures cut at
    // different places, a broken transfer, and a picture 2000 pixels wide. Cutting 8 bytes leaves
    // the pixels whole but breaks the closing IEND chunk, which takes 12.
    const Answer downloads[] = {
        {.body = whole, .status = 404},
        {"<html>Please log in</html>"},
        {whole.substr(0, 50)},
        {whole.substr(0, whole.size() - 8)},
        {.body = whole, .fault = Answer::Fault::cut_short},
        {png(2000, 1)},
    };
    const Names ids{"a", "b", "c"};
    for (const Answer& download : downloads) {
        for (const std::size_t refused : {0, 1}) {
            SCOPED_TRACE(fmt::format("download {}, icon {}", &download - downloads, refused));
            reset();
            serve(ids);
            server->answer(ids[refused] + "-hd.png", download);
            open(10100ms);
            EXPECT_TRUE(shows_fallback());
            // A body cut short ends the downloads; any other is only passed over.
            const bool lost = download.fault == Answer::Fault::cut_short;
            Names asked;
            // When b is cut short, a and b are asked for and c is not; when b is merely bad, all
            // three are. Of those asked for, just the refused one must be missing from the
            // documents.
            for (std::size_t i = 0; i < ids.size() && (!lost || i <= refused); ++i) {
                asked.push_back("/new_icons/" + ids[i] + "-hd.png");
                EXPECT_EQ(game->platform.files.exists(ids[i] + "-hd.png"), i != refused) << i;
            }
            EXPECT_THAT(requests("icons"), testing::ElementsAreArray(asked));

            // The next opening gets the missing icons and shows all three games without a second
            // request for the list, so the list was kept although the fallback was shown.
            server->answer(ids[refused] + "-hd.png", {whole});
            open();
            EXPECT_THAT(pictures(), ElementsAre("a.png", "b.png", "c.png"));
            EXPECT_THAT(requests("list.php"), SizeIs(1));
        }
    }
}

TEST_F(MoreGames, AnIconCanBeGivenOnlyAPlainPngName) {
    Json games = Json::array();
    // The length of 14 is given so that the string keeps its null byte: read as a C string it
    // would be coins.dat, though it ends in .png. The last name has 304 characters.
    for (const std::string& name :
         Names{"coins.dat", "x.png/", "..", "..\\x.png", ".png", "x.png?y", "x.png.partial",
               std::string("coins.dat\0.png", 14), std::string(300, 'x') + ".png"}) {
        Json& bad = games.emplace_back(record("bad"));
        bad["url_icon"] = bad["url_icon_hd"] = server->host() + "/icons/" + name;
    }
    // The bad -hd address makes this record use its plain icon instead of being dropped, as the
    // records are in which both addresses are bad.
    games.emplace_back(record("a"))["url_icon_hd"] = server->host() + "/icons/coins.dat";
    games.push_back(record("b (2)"));
    serve_records(games);
    open();

    EXPECT_THAT(pictures(), ElementsAre("a.png", "b (2).png"));
    EXPECT_THAT(requests("icons"), ElementsAre("/new_icons/a.png", "/new_icons/b%20(2)-hd.png"));
    // The server gives the same picture for every icon, so a file with those bytes under any other
    // name would mean that a bad name was written to.
    for (const auto& file : std::filesystem::recursive_directory_iterator(documents->path())) {
        const std::string name = file.path().filename();
        const bool is_icon = name == "a.png" || name == "b (2)-hd.png";
        EXPECT_EQ(game->platform.files.read(name) == png(), is_icon) << name;
    }
}

TEST_F(MoreGames, DamagedDocumentsAreFetchedAgain) {
    const std::pair<const char*, std::string> damages[] = {
        {list_file, ""},
        {list_file, R"({"1": {"app_id": "a", "url_i)"},
        {list_file, R"({"from_web": true})"},
        {list_file, R"([7, {"url_icon": "host/../session.dat"}])"},
        {version_file, "[]"},
        {version_file, R"({"version": [], "last_update": "today"})"},
        {version_file, R"({"last_update": 1e300})"},
        {"a-hd.png", "<html>"},
        {"a-hd.png", png().substr(0, 40)},
    };
    for (const auto& [file, content] : damages) {
        SCOPED_TRACE(content);
        reset();
        serve({"a"});
        open();
        game->platform.files.write(file, content);
        restart();
        open();
        EXPECT_THAT(pictures(), ElementsAre("a.png"));
        // The second request says 0 and not 7: damage to any one of the three documents makes the
        // stored version unusable too.
        EXPECT_THAT(requests("list.php"), ElementsAre(list_request("0"), list_request("0")));
    }
}

TEST(MoreGamesGrid, FitsFourColumnsUprightAndSixAcross) {
    const more_games::Grid upright({360, 640}, 360);
    // Four icons of 70 and three gaps of 15 take 325 of the 360 points. That leaves 17.5 at each
    // side, so the first centre is at 17.5 + 35 = 52.5 and the next is 85 further on.
    EXPECT_DOUBLE_EQ(upright.icon_scale, 70.0 / 96);
    EXPECT_EQ(upright.centre_of(3).x, 52.5 + 3 * 85);
    EXPECT_EQ(upright.centre_of(4), upright.first_centre + (Point{0, 70.0 * 130 / 96 + 10}));

    const more_games::Grid across({900, 360}, 830);
    EXPECT_EQ(across.centre_of(5).y, across.first_centre.y);
    EXPECT_EQ(across.icon_scale, 1);
    // Half of the full width of 900, not of the 830 given as the second argument.
    EXPECT_DOUBLE_EQ(across.middle_of_first_row().x, 450);
}

struct Analyst : AppAnalytics {
    void start() override {}
    void set_debug_mode(bool) override {}
    void log_error(const std::string&) override {}
    void log_screen(const std::string&) override {}
    void log_event(const std::string& event, const AnalyticsParameters& values) override {
        // A missing app_name, or one that is no string, throws here and so fails the test.
        if (event == "crosspromo_v3") taps.push_back(std::get<std::string>(values.at("app_name")));
    }
    Names taps;
};

TEST_F(MoreGames, ATappedIconLeadsThroughTheGateToItsStorePage) {
    const auto analyst = std::make_shared<Analyst>();
    // A game takes its plugins when it is built, so the restart must follow.
    plugins.add<AppAnalytics>(AppAnalytics::name, analyst);
    restart();
    Json games{record("a"), record("b"), record("c")};
    games[2].erase("url_store");
    serve_records(games);
    open();

    // The list and icons are stored by now, so the icons are there at once and can be tapped while
    // they fade in.
    open(0ms);
    game->tap("icon_1");  // Still fading in.
    game->wait(500ms);
    game->tap("icon_2");
    game->tap("icon_1");  // The other is still bouncing.
    game->wait(500ms);
    game->tap("icon_3");
    game->wait(500ms);
    // The tap during the fade and the one during the bounce are not counted. The game c has no
    // store address, so its tap is recorded but opens no page.
    EXPECT_THAT(analyst->taps, ElementsAre("Game b", "Game c"));

    game->core.morvik_settings.parental_gate = true;
    game->tap("icon_1");
    game->wait(1s);
    EXPECT_TRUE(game->core.parental_gate.open_dialog());
    // Back closes the gate and leaves the screen below it open, and the page of a is not opened.
    game->back();
    game->wait(1s);
    EXPECT_FALSE(game->core.parental_gate.open_dialog());
    EXPECT_TRUE(crosspromo().crosspromo_obj());
    EXPECT_THAT(game->urls, ElementsAre("https://store.example/b"));
}

TEST_F(MoreGames, OnlyALongListScrollsAndDraggingOpensNothing) {
    for (const int count : {7, 40}) {
        reset();
        Names ids;
        for (int i = 0; i < count; ++i) ids.push_back(std::to_string(i));
        serve(ids);
        open(3s);
        // icon_6 exists with 7 games and with 40, and starting the drag on an icon shows that a
        // drag is not taken for a tap.
        const Point start = game->node("icon_6").to_content();
        game->drag(start, start - Point{0, 150}, 3);
        game->wait(3s);

        auto& view = game->node<ScrollView>("crosspromo_group");
        EXPECT_EQ(view.offset() > 0, count == 40);
        EXPECT_LT(game->node(fmt::format("icon_{}", count)).content_bounds().bottom,
                  game->platform.screen.bottom());
        EXPECT_THAT(game->urls, IsEmpty());
    }
}

TEST_F(MoreGames, EveryWayOfClosingLeavesNothingBehind) {
    const Callback ways[] = {[&] { game->tap("top_close"); }, [&] { game->back(); },
                             [&] { game->enter("menu"); }};
    // The ad core must have started, and the privacy notice have given up, before the count.
    game->enter("menu");
    game->wait(6s);
    const Live before = game->live();
    for (const Callback& close : ways) {
        open(300ms);
        // Neither a tap on start_button nor a press that slides off the close button may close the
        // screen.
        game->tap("start_button");
        game->drag(game->node("top_close").to_content(), Screen::centre);
        game->wait(1s);
        ASSERT_TRUE(crosspromo().crosspromo_obj());

        close();
        game->wait(1s);
        EXPECT_FALSE(crosspromo().crosspromo_obj());
        EXPECT_FALSE(game->platform.alerts.current());
        EXPECT_FALSE(game->core.KEY_EVENT_BLOCKED);
        EXPECT_EQ(game->live(), before);
    }
}

TEST_F(MoreGames, TheButtonFollowsTheRemoteSwitchAndAnnouncesNewGames) {
    serve({"a"});
    open();
    crosspromo().destroy();
    // Same version number but one more game: a new game is found by comparing the lists, not the
    // versions.
    serve({"a", "b"});
    game->away(24h);
    EXPECT_FALSE(game->find("crosspromo_button"));
    GamesButton& button = add_button();
    configure(false);
    EXPECT_FALSE(button.visible);

    // Switching on twice must not ask for the list twice. This quiet refresh finds the new game
    // for the exclamation mark but leaves its icon until the screen opens.
    configure(true);
    configure(true);
    EXPECT_TRUE(button.visible);
    EXPECT_TRUE(game->find("exclamation"));
    EXPECT_THAT(requests("version=7"), SizeIs(1));
    EXPECT_THAT(requests("b-hd.png"), IsEmpty());

    game->tap(button);
    game->wait(1500ms);
    EXPECT_THAT(pictures("icon_download_"), ElementsAre(testing::_, "cross_v3/new_big.png"));
    EXPECT_FALSE(game->find("exclamation"));

    configure(false);
    EXPECT_FALSE(button.visible);
}

TEST_F(MoreGames, AFailedQuietRefreshOrAnInterruptedPressBreaksNothing) {
    GamesButton& button = add_button();
    configure(true);
    game->tap(button);
    // Switching off straight after the tap must stop the press from opening the screen. No list
    // has been served yet, so the refresh started by configure(true) has failed as well.
    configure(false);
    EXPECT_FALSE(crosspromo().crosspromo_obj());
    configure(true);

    serve({"a"});
    game->tap(button);
    game->wait(1500ms);
    EXPECT_THAT(pictures(), ElementsAre("a.png"));
}

}  // namespace
}  // namespace zarvelo
