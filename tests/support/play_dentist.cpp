/*
 * Plays the two dentist rooms as a player with tools in hand would, and reads the patient's record
 * to learn what is left to do. Most steps pick up a tool, rub or steer until the record or the
 * tool says it is done, and put it down. The second room does only the work that the patient's
 * problems call for. Some helpers end with the finger down so that a test can go on from there;
 * their callers here lift it.
 */
#include "support/play_dentist.hpp"

#include "core/mathlib.hpp"
#include "scenes/dentist_2/tongs.hpp"

namespace zarvelo {
namespace {

/// The corners of the way through each maze, down the middle of its corridors.
const Numbered<std::vector<Point>, 3> routes{{{
    {{-69, 19}, {-14, 19}, {-14, -117}, {85, -117}, {85, -19}, {46, -19}, {46, 110}},
    {{-69, -50},
     {-18, -50},
     {-18, -114},
     {82, -114},
     {82, -55},
     {44, -55},
     {44, 21},
     {-46, 21},
     {-46, 110}},
    {{-69, -77}, {85, -77}, {85, -27}, {-45, -27}, {-45, 21}, {45, 21}, {45, 110}},
}}};

}  // namespace

// Gives a list of its own, in the order of all_slots, so a caller can walk it while the layers
// vanish from the record.
std::vector<Slot> teeth_with(const Patient& record, ToothLayer layer) {
    std::vector<Slot> slots;
    for (const Slot slot : all_slots) {
        if (record.tooth[slot].has(layer)) slots.push_back(slot);
    }
    return slots;
}

void rub_off(Player& player, std::string_view key, ToothLayer layer, double to_gum) {
    Tool& tool = player.tool(key);
    player.pick_up(tool);
    // The list is made once, but the condition reads the record afresh, so each tooth is rubbed
    // until its own layer is gone. With no such tooth the tool is just picked up and put down.
    for (const Slot slot : teeth_with(player.record(), layer)) {
        // The factor turns the shift the right way for the tooth's jaw.
        const Point shift{0, to_gum * towards_gum(jaw_of_slot(slot))};
        player.rub(tool, player.patient().tooth_position(slot) + shift,
                   [&] { return !player.record().tooth[slot].has(layer); });
    }
    player.put_down(tool);
}

void offer_to_mouth(Player& player, std::string_view key) {
    Tool& tool = player.tool(key);
    player.pick_up(tool);
    player.carry(tool, player.patient().mouth_point());
    player.up();
}

void brush_teeth(Player& player) {
    rub_off(player, "brush", ToothLayer::tooth_orange);
}

void scrape_tartar(Player& player) {
    rub_off(player, "tartar", ToothLayer::tooth_tartar, 7);
}

void whiten_teeth(Player& player) {
    rub_off(player, "whitener", ToothLayer::yellow);
}

void start_drilling(Player& player) {
    Tool& drill = player.tool("drill");
    // Needs a tooth with a hole: at(0) throws std::out_of_range on an empty list.
    const Slot slot = teeth_with(player.record(), ToothLayer::hole).at(0);
    player.pick_up(drill);
    player.rub(drill, player.patient().tooth_position(slot), [&] { return drill.snapped(); });
}

MazePopup& open_maze(Player& player) {
    start_drilling(player);
    player.up();
    // The popup must exist before its vacuum can be asked whether it has come to rest.
    player.wait_for("the maze", [&] { return player.game.find("popup") != nullptr; });
    auto& popup = player.game.node<MazePopup>("popup");
    player.wait_for("the vacuum", [&] { return popup.vacuum.at_rest(); });
    return popup;
}

void cross_maze(Player& player, MazePopup& popup) {
    Vacuum& vacuum = popup.vacuum;
    // As anyone does in a maze, the player takes more care here than elsewhere.
    const double wobble = std::exchange(player.wobble, std::min(player.wobble, 3.0));
    const double speed = std::exchange(player.speed, 5);
    player.pick_up(vacuum);
    // The route must be the one for this maze's number, or the vacuum would be led into a wall.
    for (const Point corner : routes[popup.maze.number]) {
        player.repeat_until(
            "a corner of the maze",
            [&] { return !vacuum.held() || lengthOf(vacuum.position(), corner) < 2; },
            [&] { player.steer(vacuum.position(), corner); });
        // That may have been a wobble, with the hand still short of the corner.
        if (vacuum.held()) player.steer(vacuum.position(), corner);
    }
    // The vacuum leaves the hand both at the goal and at a wall; only at the goal has it snapped.
    if (!vacuum.snapped()) throw std::runtime_error("the vacuum hit a wall");
    player.up();
    player.wobble = wobble;
    player.speed = speed;
}

void clamp_tooth(Player& player, Slot slot) {
    auto& tongs = player.game.node<Tongs>("tongs");
    player.pick_up(tongs);
    player.repeat_until(
        "the tongs to close", [&] { return tongs.holds_tooth(); },
        [&] {
            // While the tongs are still moving by themselves, a frame passes without steering.
            tongs.transition.running()
                ? player.game.frame()
                : player.steer(tongs.work_point(), player.patient().tooth_position(slot));
        });
}

void pull_teeth(Player& player) {
    auto& tongs = player.game.node<Tongs>("tongs");
    // The tongs take whichever black tooth they meet first.
    while (!tongs.bar.is_finished()) {
        // The whole list is kept and compared below, not one slot, because the tooth that comes
        // out need not be the first in it.
        const auto black = teeth_with(player.record(), ToothLayer::black);
        clamp_tooth(player, black.at(0));
        // The wiggle goes 4 points to either side of this fixed place, so it does not wander off
        // however long it lasts.
        const Point grasp = player.finger();
        player.repeat_until(
            "the tooth to come out",
            [&] { return teeth_with(player.record(), ToothLayer::black) != black; },
            [&] {
                player.move(grasp + Point{4, 0});
                player.move(grasp - Point{4, 0});
            });
        player.slide_to(grasp + Point{0, 30});
        player.put_down(tongs);
    }
}

void play_dentist_1(Player& player) {
    offer_to_mouth(player, "spray");
    brush_teeth(player);
    offer_to_mouth(player, "anestesia");
}

void play_dentist_2(Player& player) {
    const Problems& problems = player.record().disease;
    offer_to_mouth(player, "ejector");
    if (problems.tartar > 0) scrape_tartar(player);
    if (problems.holes > 0) {
        // The maze is opened first, since cross_maze needs the popup as its argument. The drill's
        // bar fills up some time after the crossing, hence the wait.
        cross_maze(player, open_maze(player));
        player.wait_for("the filling", [&] { return player.tool("drill").bar.is_finished(); });
    }
    if (problems.black_teeth > 0) pull_teeth(player);
    whiten_teeth(player);
}

// Each room must be finished before press_next can lead on to the scene it names.
void play_dentist(Player& player) {
    play_dentist_1(player);
    player.press_next("dentist_2");
    play_dentist_2(player);
    player.press_next("reception");
}

}  // namespace zarvelo
