/*
 * Follows the X-ray machine through its work: it is switched on and pulled down, locks, takes two
 * pictures while a beam runs, and then comes free. The cases try touches that come too early, miss
 * the beam or end oddly, and read the result from the machine, its bar and the sounds heard.
 */
#include "scenes/orthodontist_visit.hpp"

namespace zarvelo {
namespace {

struct Xray : testing::Test, OrthodontistVisit {
    Xray() { enter("orthodontist_1"); }

    XrayMachine& machine() { return xray(player); }
    void tap_window() { game.tap(machine().position()); }
};

TEST_F(Xray, ShowsEachToothAsCrookedAsItIs) {
    const auto shown = [&](const char* tooth) {
        // The search stays inside the screen group, so another node of the same name cannot be
        // picked up. The cast throws if the node is no Image.
        return dynamic_cast<Image&>(*game.node<Group>("screen").find(tooth)).file()->name;
    };
    EXPECT_THAT(shown("tooth_2"), testing::EndsWith("tooth_xray_angle2_1.png"));
    EXPECT_THAT(shown("tooth_7"), testing::EndsWith("tooth_xray_angle3_2.png"));
    EXPECT_THAT(shown("tooth_9"), testing::EndsWith("tooth_xray8.png"));
}

TEST_F(Xray, LocksOnlyWhenItIsOnAndLowAndThenStaysOn) {
    game.wait(1200ms);
    game.tap("power_button");
    EXPECT_FALSE(machine().switched_on()) << "it had not arrived yet";

    pull_xray_down(player);
    // Low but without power it does not lock; the other order, power first, is used in the next
    // case.
    EXPECT_FALSE(machine().snapped());
    press_power_button(player);
    ASSERT_TRUE(machine().snapped());

    const double locked_at = machine().y;
    game.wait(1s);
    game.tap("power_button");
    game.drag(machine().position() + Point{-70, 85}, Screen::centre);
    EXPECT_TRUE(machine().switched_on());
    EXPECT_EQ(machine().y, locked_at);
    EXPECT_EQ(heard("light_switch"), 2);
    EXPECT_EQ(heard("rentgen_hum"), 1);
}

TEST_F(Xray, OnlyATapWithTheBeamOnItsRowTakesAPicture) {
    press_power_button(player);
    pull_xray_down(player);
    const Beam& beam = *machine().beam;
    // One tap comes at once, the next when the beam has run to 8 or beyond; neither may count.
    tap_window();
    player.wait_for("the beam to pass", [&] { return beam.line.y >= 8; });
    tap_window();
    game.wait(100ms);
    EXPECT_LT(beam.line.alpha, 1);
    EXPECT_EQ(machine().bar.current, 0);

    take_xray_picture(player);
    // Repeated taps after a picture add nothing to the bar.
    for (int i = 0; i < 20; ++i) tap_window();
    EXPECT_EQ(machine().bar.current, 1);
    take_xray_picture(player);
    player.wait_for("the end", [&] { return game.scene<TreatmentScene>().completed(); });

    // It is free again, and locks no more.
    player.pick_up(machine());
    player.slide_to(player.finger() + Point{0, 20});
    EXPECT_TRUE(machine().held());
    player.up();
    game.wait(7s);
    EXPECT_FALSE(player.record().closed);
}

TEST_F(Xray, HintsAtTheButtonAndThenAtPullingHoweverATouchEnded) {
    const Node& button = game.node("power_button");
    player.pick_up(machine());
    cancel_touch();
    EXPECT_TRUE(machine().at_rest());
    player.wait_for(
        "the button's hint", [&] { return button.scale_x > 1.1; }, 2300ms);

    // The touch starts on the button and ends far from it, and the hint still moves on to the
    // machine.
    game.drag(button.to_content(), {10, 450});
    const double rest = machine().y;
    player.wait_for(
        "the machine's hint", [&] { return machine().y > rest + 14; }, 2500ms);
    game.wait(500ms);
    EXPECT_DOUBLE_EQ(machine().y, rest);
}

}  // namespace
}  // namespace zarvelo
