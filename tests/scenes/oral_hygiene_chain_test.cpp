/*
 * Plays the two oral hygiene rooms through from start to end, and disturbs them on the way: by
 * leaving, by cancelled touches and by random fumbling. What the first room sets up, such as the
 * colour of the paste, has to reach the second, and a visit that is broken off must end as lost
 * with nothing left over. Where a case depends on a random draw, the room is entered again until
 * it turns up, with a limit on the tries.
 */
#include <set>

#include "scenes/oralhygiene_2/floss.hpp"
#include "support/monkey.hpp"
#include "support/play_dentist.hpp"
#include "support/play_oral_hygiene.hpp"
#include "support/rescue.hpp"

namespace zarvelo {
namespace {

const Panel screens[] = {{640, 960}, {640, 1136}, tall_phone, tablet};

std::string picture_of(TestGame& game, std::string_view name) {
    return game.node<Image>(name).file()->name;
}

TEST(OralHygieneChain, PaysTwoStarsFromReceptionToReceptionOnEveryScreen) {
    // The seed rises with the panel, 1 to 4, so each screen has its own patient.
    for (int seed = 0; const Panel& panel : screens) {
        SCOPED_TRACE(panel.height);
        TestGame game({.setup = {.panel = panel, .seed = ++seed}});
        Player player(game);
        player.wobble = 3;
        player.admit(Disease::oral_hygiene);
        // Read after admitting, so the difference of 2 is what the treatment alone pays.
        const int stars = game.practice.lib_coins.get_coins();
        play_oral_hygiene(player);
        EXPECT_EQ(game.practice.lib_coins.get_coins(), stars + 2);
        player.expect_nothing_left_over();
    }
}

TEST(OralHygieneChain, AScrapComesOutOfEveryGapOnEveryScreen) {
    for (const Panel& panel : screens) {
        SCOPED_TRACE(panel.height);
        TestGame game({.setup = {.panel = panel}});
        Player player(game);
        player.wobble = 2;
        std::set<Gap> flossed;
        // Where the scraps sit changes from visit to visit; 60 visits is the limit, after which
        // the count below fails instead of the loop running on.
        for (int visit = 0; visit < 60 && flossed.size() < gap_count; ++visit) {
            game.enter("oralhygiene_2");
            const std::size_t before = flossed.size();
            for (const Gap gap : all_gaps) {
                if (player.record().scrap[gap]) flossed.insert(gap);
            }
            // Without a gap that is new, flossing would prove nothing more, so the visit is
            // skipped.
            if (flossed.size() == before) continue;
            floss_teeth(player);
            EXPECT_TRUE(player.tool("floss").bar.is_finished());
        }
        EXPECT_EQ(flossed.size(), gap_count);
    }
}

TEST(OralHygieneChain, ThePasteOfEveryColourReachesTheBrush) {
    TestGame game;
    Player player(game);
    for (const int colour : {3, 1, 2}) {
        int visits = 0;
        do {
            // Entering again draws another recipe; after 99 tries without the colour the test
            // stops with a failure.
            ASSERT_LT(++visits, 100);
            game.enter("oralhygiene_1");
        } while (game.scene<OralHygiene1>().recipe.colour() != colour);
        const std::string file = std::to_string(colour) + ".png";
        EXPECT_THAT(picture_of(game, "paste"), testing::EndsWith(file));
        play_oralhygiene_1(player);
        player.press_next("oralhygiene_2");
        EXPECT_THAT(picture_of(game, "toothpaste"), testing::EndsWith(file));
    }
}

TEST(OralHygieneChain, LeavingAtAnyMomentLeavesNothingOver) {
    // Leaves the finger down, so the back key comes while the tool is held.
    const auto rub = [](Player& player, std::string_view key, Point place) {
        Tool& tool = player.tool(key);
        player.pick_up(tool);
        player.rub(tool, place, [&] { return tool.bar.current > 3; });
    };
    const auto mouthwash = [](Player& player) { offer_to_mouth(player, "mouthwash"); };
    const struct {
        std::string_view what;
        std::string scene;
        std::function<void(Player&)> play;
        // How long to wait between play and the back key. The same play with 1 s catches the
        // mouthwash and with 3800 ms the spitting.
        Millis then{};
    } moments[] = {
        {"carrying the tube", "oralhygiene_1",
         [](Player& player) { player.pick_up(player.game.scene<OralHygiene1>().tube); }},
        {"pouring", "oralhygiene_1", [](Player& player) { add_to_jar(player, Ingredient::water); },
         1s},
        {"mixing", "oralhygiene_1", play_oralhygiene_1, 500ms},
        {"about to finish mixing", "oralhygiene_1", play_oralhygiene_1, 4500ms},
        {"the entrance", "oralhygiene_2", [](Player&) {}, 700ms},
        {"in a gap", "oralhygiene_2",
         [](Player& player) {
             player.pick_up(player.tool("floss"));
             enter_gap(player, 5);
         }},
        {"brushing", "oralhygiene_2",
         [&](Player& player) { rub(player, "brush", player.patient().tooth_position(3)); }},
        {"scraping", "oralhygiene_2",
         [&](Player& player) { rub(player, "scraper", player.patient().tongue.to_content()); }},
        {"the mouthwash", "oralhygiene_2", mouthwash, 1s},
        {"spitting", "oralhygiene_2", mouthwash, 3800ms},
    };
    TestGame game;
    Player player(game);
    for (const auto& moment : moments) {
        SCOPED_TRACE(moment.what);
        game.enter(moment.scene);
        moment.play(player);
        game.wait(moment.then);
        game.back();
        EXPECT_EQ(player.record().status, Patient::Status::lose);
        player.expect_nothing_left_over();
    }
}

TEST(OralHygieneChain, ACancelledTouchIsARelease) {
    TestGame game;
    Player player(game);
    const auto cancel_and_expect_home = [&](Draggable& piece) {
        // The cancel takes the place of a normal release, and the 600 ms give the piece time to
        // glide home.
        game.touch(Touch::Phase::cancelled, player.finger());
        game.wait(600ms);
        EXPECT_TRUE(piece.at_rest()) << piece.name;
        EXPECT_EQ(piece.to_content(), piece.start) << piece.name;
    };
    const auto carry_off = [&](std::string_view name) {
        auto& piece = game.node<Draggable>(name);
        player.pick_up(piece);
        player.slide_to({20, 400});
        cancel_and_expect_home(piece);
    };
    game.enter("oralhygiene_1");
    carry_off(game.scene<OralHygiene1>().piece(Ingredient::mint).name);
    for (const auto name : {"bottle", "tube"}) carry_off(name);

    game.enter("oralhygiene_2");
    for (const auto name : {"brush", "scraper", "mouthwash"}) carry_off(name);
    // One gap for each of its four poses.
    for (const Gap gap : {2, 5, 9, 12}) {
        auto& floss = game.node<Floss>("floss");
        player.pick_up(floss);
        enter_gap(player, gap);
        cancel_and_expect_home(floss);
        // The gaps share this one picture in the patient's mouth, so a pose left over from one
        // would carry into the next; the cancel has to bring back these values.
        const Node& picture = *player.patient().floss;
        EXPECT_EQ(std::tuple(picture.rotation, picture.scale_x, picture.scale_y, picture.y),
                  std::tuple(35, 0.8, 0.8, 0));
    }
}

TEST(OralHygieneChain, NoFumblingKeepsItFromBeingFinished) {
    for (int seed = 1; seed <= 4; ++seed) {
        SCOPED_TRACE(seed);
        TestGame game({.setup = {.seed = seed}});
        Player player(game);
        Monkey monkey(game, seed);

        game.enter("oralhygiene_1");
        auto& kitchen = game.scene<OralHygiene1>();
        // Longer with each seed, from one minute to four.
        monkey.fumble(seed * 1min);
        finish_room(player);
        game.wait(1s);
        // However the fumbling went, the jar ends with three parts, no more, and the tube is back
        // in its place.
        EXPECT_EQ(kitchen.parts_in_jar(), 3);
        EXPECT_EQ(kitchen.tube.position(), kitchen.tube.start);
        player.press_next("oralhygiene_2");

        const auto& tools = game.scene<Surgery>().next_button.params.tools;
        monkey.fumble(40s);
        // Tools the monkey let go of need time to get home before their places are compared.
        game.wait(5500ms);
        for (const auto& tool : tools) {
            EXPECT_EQ(tool->to_content(), player.tool(tool->name).start) << tool->name;
        }
        finish_room(player);
        player.press_next("reception");
    }
}

}  // namespace
}  // namespace zarvelo
