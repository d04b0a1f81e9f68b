/*
 * Ties a carried tool to its progress bar, the patient and the body with its pictures. Attention
 * raises the bar and poses the body for the hand; the way home restores the shelf pose, and
 * landing may complete the room. A job counted by `count_job` checks for completion itself, a
 * second later.
 */
#include "scenes/frame/tool.hpp"

#include "core/core.hpp"
#include "core/mathlib.hpp"

namespace zarvelo {

Tool::Tool(Group& parent, Surgery& room, const ToolDefinition& definition, int work)
    : Draggable(parent, room, room.shelf_spot(definition.shelf_spot), definition.lift),
      bar(room.progress_bars.add_bar(std::string(definition.key), work, definition.fill_time)),
      room(room),
      patient(room.patient),
      body(placed(add_layer("body"), definition.on_shelf)),
      definition_(definition) {
    room.add_item(std::string(definition.key), *this);
    reach = 30;
}

void Tool::attend(bool on) {
    Draggable::attend(on);
    if (on) {
        room.progress_bars.set_progress_bar(bar);
        take_up();
    } else {
        room.progress_bars.set_progress_bar(std::nullopt);
    }
}

void Tool::take_up() {
    Props pose = definition_.in_hand;
    if (definition_.grip) {
        // The tool stands at the finger plus `move_offset`, so this cancels the offset: grip {5,
        // -10} and offset {20, 8} give {-15, -18}, which is the finger plus {5, -10}.
        const Point place = *definition_.grip - move_offset;
        pose = merged(pose, {.x = place.x, .y = place.y});
    }
    body.transition = animate(body).to(pose, definition_.take_up, easing::in_sine);
}

Tween Tool::way_home() {
    // `start` is a place in `front`, so the tool must be back there before it travels.
    if (parent() != &room.front) room.front.insert_in_place(*this);
    const Props pose = merged(definition_.on_shelf, {.x = 0, .y = 0});
    body.transition = animate(body).to(pose, 300ms, easing::out_sine);
    return Draggable::way_home();
}

void Tool::land() {
    core.sounds.play_sound("tools_on_shelf");
    if (definition_.completes) room.check_game_completed();
}

bool Tool::at_mouth() const {
    return pointInCircle(work_point(), patient.mouth_point(), 80);
}

void Tool::count_job() {
    bar.increase();
    if (!room.busy()) room.progress_bars.set_progress_bar(bar);
    timers["job_counted"] = after(1000ms, [this] {
        // Asked afresh, since a piece may have been picked up during that second.
        if (!room.busy()) room.progress_bars.set_progress_bar(std::nullopt);
        room.check_game_completed();
    });
}

}  // namespace zarvelo
