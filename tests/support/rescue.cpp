/*
 * Takes over a game in an unknown state and brings it to a known one. finish_room closes alerts,
 * lets running scripts end, and then calls the finisher listed for the scene, which asks the
 * tools, the room or the patient's record what is still to be done. return_to_reception takes one
 * small step at a time and looks at the state afresh after each, so it needs no plan of how the
 * game got there.
 */
#include "support/rescue.hpp"

#include "scenes/dentist_2/drill.hpp"
#include "support/play_dentist.hpp"
#include "support/play_oral_hygiene.hpp"
#include "support/play_orthodontist.hpp"

namespace zarvelo {
namespace {

/// Longer than any scripted use of a tool, or the gift.
constexpr Millis calming_time = 7s;

// A key that finds nothing, or finds a node that is not a Tool, counts as no work, just like a
// finished bar.
bool has_work(Player& player, std::string_view key) {
    const auto* tool = dynamic_cast<const Tool*>(player.game.find(key));
    return tool && !tool->bar.is_finished();
}

void finish_dentist_1(Player& player) {
    if (has_work(player, "spray")) offer_to_mouth(player, "spray");
    if (has_work(player, "brush")) brush_teeth(player);
    if (has_work(player, "anestesia")) offer_to_mouth(player, "anestesia");
}

void finish_dentist_2(Player& player) {
    if (has_work(player, "drill")) {
        const Drill& drill = player.game.node<Drill>("drill");
        // An earlier player may have left the maze open. It is then crossed as it stands, and
        // opened only if there is none.
        cross_maze(player, drill.popup ? *drill.popup : open_maze(player));
        player.wait_for("the filling", [&] { return drill.bar.is_finished(); });
    }
    if (has_work(player, "ejector")) offer_to_mouth(player, "ejector");
    if (has_work(player, "tartar")) scrape_tartar(player);
    if (has_work(player, "tongs")) pull_teeth(player);
    if (has_work(player, "whitener")) whiten_teeth(player);
}

void finish_oralhygiene_1(Player& player) {
    auto& room = player.game.scene<OralHygiene1>();
    // Once the mixing has begun there is nothing left to do by hand, and finish_room waits for the
    // rest.
    if (room.mixing_started()) return;
    const auto jar_is_full = [&] { return room.parts_in_jar() == std::ssize(room.recipe.parts); };
    // A flavour stays in the jar, but the bottle goes back to its shelf.
    for (const Ingredient part : room.recipe.parts) {
        // Water is left out here because its bottle does not stay in the jar, so snapped() cannot
        // tell whether it has been poured.
        if (part == Ingredient::water || room.piece(part).snapped()) continue;
        add_to_jar(player, part);
        player.game.wait(2s);
    }
    // The count settles the question of the water. If a recipe of three parts has two in the jar
    // after the loop, water is what is lacking; if it has three, the water was in already and must
    // not be added again.
    if (!jar_is_full()) add_to_jar(player, Ingredient::water);
    player.wait_for("a full jar", jar_is_full);
    player.game.wait(1500ms);
    // The cap and the tube are touched only if they still need it. The button comes last, when the
    // jar is full, the cap dealt with and the tube in place.
    if (room.blender.is_open()) player.game.tap("blender_cap");
    if (!room.tube.is_placed()) place_tube(player);
    player.game.tap("blender_button");
}

void finish_oralhygiene_2(Player& player) {
    if (has_work(player, "floss")) floss_teeth(player);
    if (has_work(player, "brush")) brush_off_coating(player);
    if (has_work(player, "scraper")) scrape_tongue(player);
    if (has_work(player, "mouthwash")) rinse_mouth(player);
}

void finish_orthodontist_1(Player& player) {
    // Each step needs the one before it: power, then the machine pulled down, then pictures. How
    // many were taken earlier is unknown, so the bar decides when to stop.
    const XrayMachine& machine = xray(player);
    if (!machine.switched_on()) press_power_button(player);
    if (!machine.snapped()) pull_xray_down(player);
    while (!machine.bar.is_finished()) take_xray_picture(player);
}

void finish_orthodontist_2(Player& player) {
    const Patient& record = player.record();
    std::vector<Slot> bare = braced_slots(record);
    // What remains are the braced slots without a bracket. If four of ten have one, the other six
    // go through both gluing and bracketing, whether or not they had glue.
    std::erase_if(bare, [&](Slot slot) { return record.tooth[slot].has(ToothLayer::bracket); });
    if (!bare.empty()) {
        glue_teeth(player, bare);
        set_brackets(player, bare);
    }
    for (const Jaw jaw : {Jaw::top, Jaw::bottom}) {
        // A jaw without need of brackets gets no wire, and one that has its wire is left alone.
        if (!record.brackets_needed(jaw) || record.has_wire(jaw)) continue;
        // The mouth shuts when nothing happens for a while, and any touch opens it.
        player.game.tap(player.patient().position());
        trace_wire(player, jaw, -72, 72);
        player.up();
    }
}

void finish_orthodontist_3(Player& player) {
    for (const Slot slot : braced_slots(player.record())) {
        // The bands are numbered from 1 to 10 and taken in turn: slot 0 takes band 1, slot 9 band
        // 10, and slot 10 band 1 again. Slots that already wear a band are not skipped.
        carry_band(player, 1 + slot % 10, slot);
        player.up();
    }
}

// The keys must match the scene names exactly, because finish_room looks them up with at(), which
// throws for a scene that is not listed.
const std::map<std::string, void (*)(Player&)> finishers{
    {"dentist_1", finish_dentist_1},           {"dentist_2", finish_dentist_2},
    {"oralhygiene_1", finish_oralhygiene_1},   {"oralhygiene_2", finish_oralhygiene_2},
    {"orthodontist_1", finish_orthodontist_1}, {"orthodontist_2", finish_orthodontist_2},
    {"orthodontist_3", finish_orthodontist_3},
};

/// The last button of each alert is the one that changes nothing.
void dismiss_alerts(TestGame& game) {
    // An answer can bring up another alert, so the current one is asked for anew each round.
    while (const Alert* alert = game.platform.alerts.current()) {
        game.wait(500ms);
        game.answer(std::string(alert->buttons.back()));
    }
}

// Works from the top layer down: alerts, then the advert, then the scene itself. At most one tap
// or back follows the alerts, and the pause gives the game time to react before the caller looks
// again.
void step_towards_reception(TestGame& game) {
    dismiss_alerts(game);
    if (const auto* advert = dynamic_cast<const Group*>(game.find("house_ad"))) {
        // The close button is the last item of the test server's layout, unless that is damaged.
        const Node* close = advert->find("7");
        close ? game.tap(*close) : game.back();
    } else if (game.scene_name() == "menu") {
        game.tap("start_button");
    } else if (game.scene_name() != "reception") {
        game.tap(game.find("close_button") ? "close_button" : "back_button");
    } else if (game.practice.patient->status == Patient::Status::no) {
        // Two wrong records in quick succession leave the patient sulking until the next.
        game.tap("object_1");
    }
    game.wait(700ms);
}

}  // namespace

void finish_room(Player& player) {
    TestGame& game = player.game;
    const auto& room = game.scene<TreatmentScene>();
    dismiss_alerts(game);
    // A tool may still be at work, or the room about to complete itself. Only after this pause do
    // the bars and the record show what is really left.
    game.wait(calming_time);
    if (!room.completed()) finishers.at(game.scene_name())(player);
    player.wait_for("the room to be complete", [&] { return room.completed(); });
}

void return_to_reception(Player& player) {
    TestGame& game = player.game;
    // A change of scene may be on its way already.
    game.wait(1500ms);
    // Stricter than the player's own patient_waits: an alert or an advert over the reception also
    // counts as not being there yet.
    const auto patient_waits = [&game] {
        return game.scene_name() == "reception" && !game.platform.alerts.current() &&
               !game.find("house_ad") && game.practice.patient->status == Patient::Status::waiting;
    };
    player.repeat_until("the reception", patient_waits, [&] { step_towards_reception(game); });
}

}  // namespace zarvelo
