/*
 * Plays the dentist's rooms on several screen sizes: whole treatments with their pay, the crossing
 * of every maze, the reach of the tools on a small phone, and leaving in the middle of a job. The
 * first two repeat random draws until enough different cases have come up. The last walks through
 * a table in which each entry brings a player to one moment, after which the back key must end the
 * visit as lost.
 */
#include <set>

#include "scenes/dentist_visit.hpp"

namespace zarvelo {
namespace {

class DentistChain : public testing::TestWithParam<Panel> {};

TEST_P(DentistChain, EachPairOfProblemsIsCuredAndPaysTwoStars) {
    // The height serves as the seed, so each screen gets its own repeatable patients.
    TestGame game({.setup = {.panel = GetParam(), .seed = GetParam().height}});
    Player player(game);
    player.wobble = 5;
    std::set<std::pair<bool, bool>> pairs;
    while (pairs.size() < 3) {
        player.admit(Disease::dentist);
        const Problems problems = player.record().disease;
        // A combination of tartar and holes that has come up before is sent back to reception
        // without treatment; the loop ends after three different ones. The pair goes into the set
        // before it is treated, and black teeth are not part of the key.
        if (!pairs.emplace(problems.tartar > 0, problems.holes > 0).second) {
            game.back();
            ASSERT_TRUE(game.reaches("reception"));
            continue;
        }
        const int stars = game.practice.lib_coins.get_coins();
        play_dentist(player);

        EXPECT_EQ(game.practice.lib_coins.get_coins(), stars + 2);
        EXPECT_EQ(player.record().status, Patient::Status::win);
        EXPECT_THAT(player.record().tooth.elements, testing::Each(Tooth{ToothLayer::tooth}));
        EXPECT_FALSE(player.record().disease.bad_breath);
        EXPECT_FALSE(player.record().sleep);
    }
    player.expect_nothing_left_over();
}

TEST_P(DentistChain, EveryMazeCanBeCrossed) {
    DentistVisit visit(GetParam());
    visit.player.wobble = 3;
    for (std::set<int> crossed; crossed.size() < mazes.size();) {
        visit.enter("dentist_2", {.holes = {4}});
        MazePopup& popup = open_maze(visit.player);
        // A maze already crossed is left open; the next enter() starts the room again with a fresh
        // record.
        if (!crossed.insert(popup.maze.number).second) continue;
        cross_maze(visit.player, popup);
        visit.player.wait_for("the filling", [&] { return !visit.has(4, ToothLayer::hole); });
    }
}

// GoogleTest needs a different name for each parameter, so no two panels here may share a height.
INSTANTIATE_TEST_SUITE_P(Screens, DentistChain,
                         testing::Values(small_phone, Panel{}, tall_phone, tablet),
                         [](const auto& info) { return std::to_string(info.param.height); });

TEST(DentistTools, ReachEveryToothWithoutTheFingerLeavingTheScreen) {
    DentistVisit visit(small_phone);
    Player& player = visit.player;
    const std::vector<Slot> all(all_slots.begin(), all_slots.end());

    visit.enter("dentist_1", {.tartar = all});
    brush_teeth(player);
    EXPECT_TRUE(player.tool("brush").bar.is_finished());

    visit.enter("dentist_2", {.tartar = all});
    scrape_tartar(player);
    EXPECT_TRUE(player.tool("tartar").bar.is_finished());

    visit.enter("dentist_2", {.black = all});
    pull_teeth(player);
    EXPECT_THAT(teeth_with(player.record(), ToothLayer::black), testing::IsEmpty());

    for (const Slot slot : all) {
        visit.enter("dentist_2", {.holes = {slot}});
        start_drilling(player);
        player.up();
    }
}

struct Moment {
    const char* name;
    const char* scene;
    // A plain function pointer: lambdas without captures convert to it, which lets the table be
    // constexpr.
    void (*reach)(Player&);
};

// Returns with the finger still down and the tool in use, since the caller wants to leave in
// mid-work; the bar has just passed 5.
void work_on_first_tooth(Player& player, std::string_view key) {
    Tool& tool = player.tool(key);
    player.pick_up(tool);
    player.rub(tool, player.patient().tooth_position(1), [&] { return tool.bar.current > 5; });
}

constexpr Moment moments[] = {
    {"entrance", "dentist_1", [](Player& player) { player.game.wait(700ms); }},
    {"brushing", "dentist_1", [](Player& player) { work_on_first_tooth(player, "brush"); }},
    {"spraying", "dentist_1", [](Player& player) { offer_to_mouth(player, "spray"); }},
    {"gas", "dentist_1", [](Player& player) { offer_to_mouth(player, "anestesia"); }},
    {"whitening with the ejector in", "dentist_2",
     [](Player& player) {
         offer_to_mouth(player, "ejector");
         work_on_first_tooth(player, "whitener");
     }},
    {"drilling", "dentist_2", start_drilling},
    {"the maze about to open", "dentist_2",
     [](Player& player) {
         start_drilling(player);
         player.game.wait(900ms);
     }},
    {"pulling", "dentist_2", [](Player& player) { clamp_tooth(player, 12); }},
    {"a tooth in the air", "dentist_2", [](Player& player) { pull_teeth(player); }},
};

TEST(DentistRooms, TheBackKeyLeavesAtAnyMomentWithNothingLeftOver) {
    DentistVisit visit;
    for (const Moment& moment : moments) {
        SCOPED_TRACE(moment.name);
        // Hole 1 gives the drill its work and black tooth 12 the tongs, so one patient serves the
        // whole table.
        visit.enter(moment.scene, {.holes = {1}, .black = {12}});
        moment.reach(visit.player);
        visit.game.back();
        ASSERT_TRUE(visit.game.reaches("reception", 1s));
        EXPECT_EQ(visit.player.record().status, Patient::Status::lose);
        visit.player.expect_nothing_left_over();
    }
}

}  // namespace
}  // namespace zarvelo
