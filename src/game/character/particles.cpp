/*
 * Describes the particles around the mouth and builds their emitters. init_particles() makes each
 * one, registers it under a key and returns them together; other methods start and stop them as
 * the treatment goes on.
 */
#include "game/character/character.hpp"
#include "game/particle_types.hpp"
#include "platform/particles/emitter.hpp"

namespace zarvelo {
namespace {

// Puffs start small and faint, growing from scale 0.1 to 1. Fading begins at 1500 ms, which leaves
// the last 500 ms of life for it.
constexpr ParticleType breath{
    .image = "images/particles/green_breath.png",
    .size = {97, 73},
    .life = 2000ms,
    .speed_variation = 2,
    .speed_change = 0.25,
    .radius = 10,
    .oriented = true,
    .rotation_variation = 360,
    .spin = 10,
    .scale = 0.1,
    .scale_in_speed = 0.5,
    .max_scale = 1,
    .alpha = 0.1,
    .fade_in_speed = 5,
    .max_alpha = 0.25,
    .fade_out_speed = -2,
    .fade_out_after = 1500ms,
};

/// Bubbles and crumbs differ in little but their flight.
constexpr ParticleType speck(std::string_view image, double side, Millis life, double speed,
                             double fan, Millis fade_out_after) {
    // The shared flake settings come first; the lines below override only flight and opacity.
    ParticleType type = flakes(image, side, life, fade_out_after);
    type.speed = speed;
    type.direction_variation = fan;
    type.alpha = 0.1;
    type.max_alpha = 0.5;
    return type;
}

constexpr ParticleType bubble =
    speck("images/particles/mouthwash_bubble.png", 21, 700ms, 60, 135, 500ms);

}  // namespace

Character::Emitters Character::init_particles() {
    const auto emitter = [this](const std::string& key, Group& parent, Point place,
                                const ParticleType& type, Emission emission) -> Emitter& {
        return add_item(key,
                        placed(parent.add<Emitter>(type, emission), {.x = place.x, .y = place.y}));
    };
    const auto crumbs = [&](const std::string& key, std::string_view image) -> Emitter& {
        // Placed at the origin, since remove_scrap() gives the real place through start_at().
        return emitter(key, *this, {}, speck(image, 5, 400ms, 10, 360, 250ms), stroke_burst);
    };
    // The food emitters stand in the order of the scraps' ids, which remove_scrap() turns into
    // indices. Breath repeats until remove_bad_breath() stops it, while mouthwash runs for 1.5 s
    // from each start.
    return {
        .breath = emitter("breath_emmiter", *this, {0, 40}, breath,
                          {.rate = 5, .duration = 1000ms, .direction = 180, .repeats = true}),
        .mouthwash = emitter("mouthwash_emmiter", mouthwash_particles_, {30, 70}, bubble,
                             {.rate = 20, .duration = 1500ms}),
        .food = {crumbs("food1_emmiter", "images/particles/particle_food1.png"),
                 crumbs("food2_emmiter", "images/particles/particle_food2.png"),
                 crumbs("food3_emmiter", "images/particles/particle_food3.png")},
        .finished = emitter("finished_emmiter", *this, {0, 40}, sparkles(10, -15), sparkle_burst),
    };
}

}  // namespace zarvelo
