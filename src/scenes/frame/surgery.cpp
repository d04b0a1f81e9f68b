/*
 * Stages a room where furniture and tools come in before a seated patient. Each entrance runs in
 * its node's `transition`, so by default a tool cannot be picked up before it has arrived. After
 * that, `watch` turns the eyes to the piece in hand, and the hint beckons the first tool in
 * `hint_order` that has work.
 */
#include "scenes/frame/surgery.hpp"

#include "core/core.hpp"
#include "core/utils/layout.hpp"
#include "game/lib_ui/lamp.hpp"
#include "game/lib_ui/tool_table.hpp"
#include "scenes/frame/tool.hpp"

namespace zarvelo {
namespace {

/// Starts `node` unseen at `from_y`, and fades it in on its way to where it is now.
Tween arrive(Node& node, double from_y, Millis delay) {
    // Reads the node's `y` as the target, so it must come before `set` moves the node to its
    // starting point.
    Tween tween = animate(node).wait(delay).to({.y = node.y, .alpha = 1}, 500ms, easing::in_sine);
    node.set({.y = from_y, .alpha = 0});
    node.transition = tween;
    return tween;
}

}  // namespace

PatientRoom::PatientRoom(Group& parent, Practice& practice, const RoomDefinition& definition)
    : TreatmentScene(parent, practice, definition),
      patient(add_item("patient", game.add<Character>(practice, particles, ui))) {
    next_button.params.patient = patient;
}

void PatientRoom::watch(Draggable* piece) {
    piece ? patient.set_eyes_target(*piece, &piece->move_offset)
          : patient.set_eyes_target(std::nullopt);
}

Surgery::Surgery(Group& parent, Practice& practice, const RoomDefinition& definition)
    : PatientRoom(parent, practice, definition),
      chair(add_image(
          "chair", back,
          {"images/doctor_office/chair.png", 327, 249, Screen::centre.x, Screen::centre.y + 135})),
      table(create_table(*this, front)) {}

Point Surgery::shelf_spot(Point spot) const {
    const double inset = utils::get_safe_offset(core, Orientation::portrait);
    // `spot.y` counts upwards: with the bottom at 480 and an inset of 20, a spot 40 high gives
    // 420.
    return {Screen::centre.x + spot.x, screen().bottom() - inset - spot.y};
}

void Surgery::add_lamp() {
    add_item("lamp", ui.add<Lamp>(practice)).to_back();
}

void Surgery::play_entrance() {
    bring_in_furniture();
    Millis delay = 250ms;
    for (Tool* tool : tools) {
        Tween entrance = rise_to_shelf(*tool, delay += 300ms);
        // The delays are 550ms, 850ms, 1150ms and so on, so with three tools the mouth opens at
        // 1150 + 500 = 1650ms.
        if (tool == tools.back()) entrance.call([this] { patient.open_mouth(); });
    }
}

void Surgery::bring_in_furniture() {
    core.sounds.play_sound("shelf_in");
    arrive(table, screen().bottom() + 150, 0ms);
    // Undoes the zero alpha from `arrive`, so that the table slides in opaque.
    table.alpha = 1;
    arrive(chair, chair.y - 10, 150ms);
}

Tween Surgery::rise_to_shelf(Node& thing, Millis delay, double depth) {
    return arrive(thing, screen().bottom() + depth, delay).call([this] {
        core.sounds.play_sound("tools_on_shelf");
    });
}

void Surgery::give_hint() {
    const auto next = std::ranges::find_if(hint_order, &Tool::has_work);
    if (next != hint_order.end()) (*next)->beckon();
}

}  // namespace zarvelo
