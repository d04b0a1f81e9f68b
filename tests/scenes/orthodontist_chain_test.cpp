#include <set>

#include "scenes/orthodontist_visit.hpp"
#include "support/monkey.hpp"
#include "support/rescue.hpp"

namespace zarvelo {
namespace {

class OrthodontistChain : public testing::TestWithParam<Panel> {};

TEST_P(OrthodontistChain, EachChoiceOfJawsGetsItsBracesAndPaysTwoStars) {
    TestGame game({.setup = {.panel = GetParam(), .seed = GetParam().height}});
    Player player(game);
    player.wobble = 5;
    for (std::set<std::vector<Slot>> choices; choices.size() < 3;) {
        player.admit(Disease::orthodontist);
        if (!choices.insert(braced_slots(player.record())).second) {
            game.back();
            ASSERT_TRUE(game.reaches("reception"));
            continue;
        }
        const int stars = game.practice.lib_coins.get_coins();
        play_orthodontist(player);

        const Patient& record = player.record();
        EXPECT_EQ(game.practice.lib_coins.get_coins(), stars + 2);
        EXPECT_EQ(record.status, Patient::Status::win);
        EXPECT_EQ(record.wire_top, record.top_brackets_needed);
        EXPECT_EQ(record.wire_bottom, record.bottom_brackets_needed);
        for (const Slot slot : all_slots) {
            EXPECT_EQ(record.tooth[slot].has(ToothLayer::bracket),
                      record.brackets_needed(jaw_of_slot(slot)));
        }
    }
    player.expect_nothing_left_over();
}

TEST_P(OrthodontistChain, TheXrayLiesOverTheMouthAndItsBeamsMeetTheRows) {
    OrthodontistVisit visit(GetParam());
    Player& player = visit.player;
    visit.enter("orthodontist_1");
    press_power_button(player);
    pull_xray_down(player);
    const auto& picture = visit.game.node<XrayPicture>("screen");

    for (const Slot slot : {2, 10}) {
        take_xray_picture(player);
        const Point tooth = picture.items.at(fmt::format("tooth_{}", slot))->to_content();
        EXPECT_NEAR(tooth.y, player.patient().tooth_position(slot).y, 8);
        EXPECT_NEAR(tooth.y, xray(player).beam->to_content().y, 8);
    }
    EXPECT_NEAR(picture.y + picture.mask->y, xray(player).y - 5, 0.01);
}

INSTANTIATE_TEST_SUITE_P(Screens, OrthodontistChain,
                         testing::Values(small_phone, Panel{}, tall_phone, tablet),
                         [](const auto& info) { return std::to_string(info.param.height); });

struct Moment {
    const char* name;
    const char* scene;
    void (*reach)(Player&);
};

constexpr Moment moments[] = {
    {"the machine arriving", "orthodontist_1", [](Player& player) { player.game.wait(500ms); }},
    {"pulling the humming machine", "orthodontist_1",
     [](Player& player) {
         press_power_button(player);
         player.pick_up(xray(player));
     }},
    {"the last flash", "orthodontist_1", play_orthodontist_1},
    {"gluing", "orthodontist_2",
     [](Player& player) {
         Tool& glue = player.tool("glue");
         player.pick_up(glue);
         player.rub(glue, player.patient().tooth_position(1), [&] { return glue.bar.current > 5; });
     }},
    {"half a wire", "orthodontist_2",
     [](Player& player) {
         glue_teeth(player, braced_slots(player.record()));
         set_brackets(player, braced_slots(player.record()));
         trace_wire(player, Jaw::top, -70, 0);
     }},
    {"a colour floating", "orthodontist_3", [](Player& player) { tap_colour(player, 2); }},
    {"carrying a band", "orthodontist_3", [](Player& player) { carry_band(player, 2, 4); }},
};

TEST(OrthodontistRooms, TheBackKeyLeavesAtAnyMomentWithNothingLeftOver) {
    OrthodontistVisit visit;
    for (const Moment& moment : moments) {
        SCOPED_TRACE(moment.name);
        visit.enter(moment.scene);
        moment.reach(visit.player);
        visit.game.back();
        ASSERT_TRUE(visit.game.reaches("reception", 1s));
        EXPECT_EQ(visit.player.record().status, Patient::Status::lose);
        visit.player.expect_nothing_left_over();
    }
}

TEST(OrthodontistRooms, CanStillBeFinishedAfterRandomScribbling) {
    OrthodontistVisit visit;
    Player& player = visit.player;
    Monkey monkey(visit.game, 3);

    visit.enter("orthodontist_1", {Jaw::top, Jaw::bottom});
    monkey.fumble(40s);
    finish_room(player);
    player.press_next("orthodontist_2");

    monkey.fumble(40s);
    finish_room(player);
    player.press_next("orthodontist_3");

    monkey.fumble(40s);
    visit.game.wait(1s);
    for (int colour = 1; colour <= 10; ++colour) {
        EXPECT_EQ(rubber(player, colour).alpha, 1);
        EXPECT_EQ(rubber(player, colour).x, rubber(player, colour).start.x);
    }
    finish_room(player);
    player.press_next("reception");
    player.expect_nothing_left_over();
}

}  // namespace
}  // namespace zarvelo
