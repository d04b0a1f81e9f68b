/*
 * Turns the movement of the brush into counted strokes. Each move looks up the tooth under the
 * work point, and a stroke that the patient accepts fills the bar and starts glitter and sound.
 * The hum is separate: it begins at pick-up and lasts until release, whether or not a tooth is
 * touched.
 */
#include "scenes/dentist_1/electric_brush.hpp"

#include "game/particle_types.hpp"

namespace zarvelo {
namespace {

constexpr ToolDefinition brush{.key = "brush",
                               .shelf_spot = {-100, 57},
                               .on_shelf = {.rotation = -45, .scale = 0.8},
                               .in_hand = {.scale = 1},
                               .take_up = 250ms,
                               .grip = Point{-20, -30},
                               .work_point = {-12, -45}};

constexpr int strokes_per_tooth = 45;

}  // namespace

// The bar's total grows with the patient's record: 3 bad teeth need 3 * 45 = 135 strokes.
ElectricBrush::ElectricBrush(Group& parent, Surgery& room)
    : Tool(parent, room, brush, room.patient.record.bad_teeth * strokes_per_tooth),
      glitter_(
          room.game.add<Emitter>(flakes("images/particles/particle_brush.png", 5), stroke_burst)) {
    add_image("handle", body, {"images/dentist/brush.png", 41, 115});
}

void ElectricBrush::on_pick_up() {
    hum_.start("brush_teeth_free_run");
}

void ElectricBrush::on_move() {
    if (!patient.brush_tooth(patient.get_tooth(work_point()))) return glitter_.stop();
    bar.increase();
    glitter_.start_at(work_point() + flake_offset);
    room.work_sound.sustain("brush_loop", 745ms);
}

void ElectricBrush::on_release() {
    hum_.stop();
    room.work_sound.stop();
}

}  // namespace zarvelo
