/*
 * Takes a hole from the first touch of the bit to the counted job. `on_move` finds the tooth,
 * `use` drills for a second, `open_maze` shows the puzzle, and `leave_maze` receives its outcome
 * and sends the drill home. Touches in the room stay blocked from `use` until `on_home`, and
 * `filled_a_hole_` carries the result across the way back.
 */
#include "scenes/dentist_2/drill.hpp"

#include "game/particle_types.hpp"

namespace zarvelo {
namespace {

constexpr ToolDefinition drill{.key = "drill",
                               .shelf_spot = {.y = 52},
                               .on_shelf = {.rotation = -45, .scale = 0.8},
                               .in_hand = {.scale = 1},
                               .take_up = 250ms,
                               .grip = Point{-20, -25},
                               .work_point = {-23, -45},
                               .fill_time = 1000ms};

constexpr ParticleType chip{.image = "images/particles/particle_drill.png",
                            .size = {3, 3},
                            .life = 500ms,
                            .speed = 25,
                            .speed_variation = 15,
                            .direction_variation = 360,
                            .radius = 5,
                            .scale = 0.1,
                            .scale_in_speed = 1.5,
                            .max_scale = 1.5,
                            .alpha = 0.5,
                            .alpha_variation = 0.5};

}  // namespace

// The maze is picked once per drill, so one that was left unsolved comes back the same, and
// further holes use it too.
Drill::Drill(Group& parent, Surgery& room)
    : Tool(parent, room, drill, room.patient.record.disease.holes),
      maze_(random().pick(mazes)),
      chips_(room.particles.add<Emitter>(
          chip, Emission{.rate = 100, .duration = 500ms, .direction = 270})) {
    add_image("handpiece", body, {"images/dentist/drill.png", 47, 110});
}

void Drill::on_move() {
    // There may be no tooth under the bit. The test for the layer also passes over teeth already
    // filled, since `leave_maze` clears it.
    const auto slot = patient.get_center_tooth(work_point());
    if (slot && patient.record.tooth[*slot].has(ToothLayer::hole)) use(*slot);
}

void Drill::use(Slot slot) {
    room.log("HOLE IN TOOTHS");
    snap();
    // The bit stays on the tooth, even if the drill had not quite settled in the hand.
    body.transition.cancel();
    // Blocked before the delay starts, so that no other tool can be taken up before the maze
    // opens.
    room.block_touches(true);
    room.work_sound.start("drill_teeth");
    chips_.start_at(work_point() + flake_offset);
    // The slot travels by value through both callbacks, so the outcome reaches the tooth that was
    // drilled, wherever the bit is by then.
    transition = after(1000ms, [this, slot] { open_maze(slot); });
}

void Drill::open_maze(Slot slot) {
    room.work_sound.stop();
    const auto closed = [this, slot](bool solved) { leave_maze(slot, solved); };
    popup = room.add_item("popup", room.add<MazePopup>(room, maze_, closed));
    room.hint(true);
}

void Drill::leave_maze(Slot slot, bool solved) {
    // Released whatever the outcome, because `on_home` is what unblocks the room. An unsolved maze
    // leaves the hole in place, and the tooth can be drilled again.
    release_tool();
    if (!solved) return;
    filled_a_hole_ = true;
    patient.remove_hole(slot);
    patient.record.tooth[slot].clear(ToothLayer::hole);
    // The eyes follow the drill on its way back, until `on_home` frees them.
    patient.set_eyes_target(*this);
}

void Drill::on_home() {
    room.block_touches(false);
    // Reading the flag also resets it, so a return without a filling counts nothing and a filled
    // hole counts once.
    if (!std::exchange(filled_a_hole_, false)) return;
    patient.set_eyes_target(std::nullopt);
    count_job();
}

}  // namespace zarvelo
