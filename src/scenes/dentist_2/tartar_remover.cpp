/*
 * Scrapes tartar from the bottom tooth under the hook as the tool moves. Each stroke that takes
 * some off advances the bar, throws flakes and keeps the scrubbing sound going.
 */
#include "scenes/dentist_2/tartar_remover.hpp"

#include "game/particle_types.hpp"

namespace zarvelo {
namespace {

constexpr ToolDefinition tartar_remover{.key = "tartar",
                                        .shelf_spot = {.y = 57},
                                        .on_shelf = {.rotation = -45, .scale = 0.9},
                                        .in_hand = {.scale = 1},
                                        .take_up = 250ms,
                                        .grip = Point{-25, -30},
                                        .work_point = {-5, -50}};

// Sets the length of the bar: a tartar of 2 needs 140 strokes that count.
constexpr int strokes_per_tooth = 70;

}  // namespace

TartarRemover::TartarRemover(Group& parent, Surgery& room)
    : Tool(parent, room, tartar_remover, room.patient.record.disease.tartar * strokes_per_tooth),
      flakes_(room.particles.add<Emitter>(flakes("images/particles/particle_tartar.png", 5),
                                          stroke_burst)) {
    add_image("hook", body, {"images/dentist/tartar_remover.png", 14, 103});
}

void TartarRemover::on_move() {
    // A stroke beside the teeth or over a clean one ends here, so it neither fills the bar nor
    // makes a sound.
    if (!patient.remove_tartar(patient.get_bottom_tooth(work_point()))) return;
    bar.increase();
    flakes_.start_at(work_point() + flake_offset);
    room.work_sound.sustain("scrub_01", 227ms);
}

}  // namespace zarvelo
