/*
 * Bleaches the teeth under a lamp while it is moved over them. Picking it up fades the beam in and
 * then lets it flicker, and releasing it fades the beam out. Each move whitens what it can, with
 * one step of the bar and one burst of sparks for each tooth that changed.
 */
#include "scenes/dentist_2/whitener.hpp"

#include "game/particle_types.hpp"

namespace zarvelo {
namespace {

constexpr ToolDefinition whitener{.key = "whitener",
                                  .shelf_spot = {.y = 50},
                                  .on_shelf = {.rotation = -45, .scale = 0.7},
                                  .take_up = 250ms,
                                  .grip = Point{0, -25},
                                  .work_point = {0, -60}};

constexpr int strokes_per_tooth = 60;
constexpr ParticleType spark = flakes("images/particles/particle7.png", 6, 500ms, 250ms);

/// A black tooth has no tint, and neither has the one that grows in its place.
int tinted_teeth(const Patient& record) {
    // Black teeth are left out, or the bar could not fill: two of them make it 120 strokes
    // shorter.
    return slot_count - record.disease.black_teeth;
}

}  // namespace

Whitener::Whitener(Group& parent, Surgery& room)
    : Tool(parent, room, whitener, tinted_teeth(room.patient.record) * strokes_per_tooth),
      beam_(placed(add_group("whitener_beam", body), {.y = whitener.work_point.y, .alpha = 0})) {
    const ImageDefinition light{"images/dentist/blue_beam.png", 71, 45};
    add_image("beam", beam_, light);
    // The same light laid over itself and added, which brightens the beam a little.
    glow_ = placed(add_image("glow", beam_, light), {.alpha = 0.1});
    glow_->blend = Blend::add;
    add_image("torch", body, {"images/dentist/whitener.png", 76, 97});
    while (sparks_.size() < 5) sparks_.push_back(&room.particles.add<Emitter>(spark, stroke_burst));
}

void Whitener::on_pick_up() {
    room.work_sound.start("whitening_fre_run");
    // The flicker uses the same transition of the beam, so it waits until the fade is over.
    beam_.transition =
        animate(beam_).to({.alpha = 1}, 300ms, easing::in_sine).call([this] { flicker(); });
}

void Whitener::flicker() {
    const auto waver = [](Node& node, const Props& there, const Props& back) {
        // One round lasts 120 ms.
        node.transition = animate(node).wait(20ms).to(there, 40ms).wait(20ms).to(back, 40ms).loop();
    };
    waver(beam_, {.scale_x = 0.99}, {.scale_x = 1});
    waver(*glow_, {.alpha = 0.13}, {.alpha = 0.1});
}

void Whitener::on_move() {
    std::size_t whitened = 0;
    for (const Slot slot : patient.get_teeth(work_point())) {
        if (!patient.whiten_tooth(slot)) continue;
        bar.increase();
        // Counts only teeth that changed, so each gets an emitter of its own. There are five, and
        // at() throws on a sixth.
        sparks_.at(whitened++)->start_at(patient.tooth_position(slot));
    }
    room.work_sound.start(whitened > 0 ? "whitening_operate" : "whitening_fre_run");
}

void Whitener::on_release() {
    room.work_sound.stop();
    // The glow's loop has to be cancelled, while the beam's gives way to the fade below.
    glow_->transition.cancel();
    beam_.transition = animate(beam_).to({.alpha = 0}, 300ms, easing::out_sine);
}

}  // namespace zarvelo
