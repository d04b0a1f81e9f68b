/*
 * Spreads glue as the bottle moves over the teeth. Each accepted stroke gives droplets, sound and
 * progress, while a tooth that refuses more glue is noted as done; has_work() compares those notes
 * with the number of teeth to be braced, not with the bar.
 */
#include "scenes/orthodontist_2/glue.hpp"

#include "game/particle_types.hpp"

namespace zarvelo {
namespace {

constexpr ToolDefinition glue{.key = "glue",
                              .shelf_spot = {-120, 62},
                              .on_shelf = {.rotation = -45, .scale = 0.8},
                              .in_hand = {.scale = 1},
                              .take_up = 250ms,
                              .grip = Point{-30, -30},
                              .work_point = {0, -50},
                              .completes = false};

constexpr ParticleType droplet = [] {
    ParticleType type = flakes("images/particles/particle_glue.png", 10);
    type.scale = 0.25;
    return type;
}();

// The bar's length is this times the braced teeth, so two teeth would need 22 accepted strokes.
constexpr int strokes_per_tooth = 11;

}  // namespace

Glue::Glue(Group& parent, Surgery& room)
    : Tool(parent, room, glue, room.patient.record.braced_teeth() * strokes_per_tooth),
      droplets_(room.particles.add<Emitter>(droplet, stroke_burst)) {
    bar.time = patient.record.braced_teeth() * 100ms;
    add_image("bottle", body, {"images/orthodontist/glue.png", 46, 100});
}

bool Glue::has_work() const {
    return std::ssize(glued_) < patient.record.braced_teeth();
}

void Glue::on_move() {
    const auto slot = patient.get_center_tooth(work_point());
    if (!slot || !patient.record.brackets_needed(jaw_of_slot(*slot))) return;
    // A refusal adds nothing to the bar. The set takes each tooth once, however often the bottle
    // passes over it again.
    if (!patient.add_glue(slot)) {
        glued_.insert(*slot);
        return;
    }
    droplets_.start_at(work_point());
    bar.increase();
    room.work_sound.sustain("glue_01", 409ms);
}

}  // namespace zarvelo
