#pragma once

// The two families that most of the game's particles belong to.

#include "platform/particles/emitter.hpp"

namespace zarvelo {

/// What a tool knocks off a tooth: bits that tumble away in every direction, and fade.
constexpr ParticleType flakes(std::string_view image, double size, Millis life = 700ms,
                              Millis fade_out_after = 500ms) {
    return {.image = image,
            .size = {size, size},
            .life = life,
            .speed = 10,
            .speed_variation = 2,
            .speed_change = 0.25,
            .direction_variation = 360,
            .oriented = true,
            .rotation_variation = 360,
            .spin = 10,
            .scale = 0.5,
            .scale_in_speed = 0.1,
            .max_scale = 1,
            .alpha = 0.5,
            .fade_in_speed = 5,
            .fade_out_speed = -2,
            .fade_out_after = fade_out_after};
}

/// The glitter of a job well done, which gathers within `radius` of its emitter.
constexpr ParticleType sparkles(double radius, double speed = -10) {
    return {.image = "images/particles/particle8.png",
            .size = {6, 6},
            .life = 1000ms,
            .speed = speed,
            .speed_variation = 20,
            .direction_variation = 360,
            .radius = radius,
            .rotation_variation = 360,
            .spin = 10,
            .scale = 0.5,
            .scale_variation = 0.1,
            .scale_in_speed = 0.3,
            .fade_in_speed = 1,
            .fade_out_speed = -2.2,
            .fade_out_after = 750ms,
            .killed_outside_screen = true};
}

/// The burst of flakes that one stroke sets off, and that of sparkles for one job.
inline constexpr Emission stroke_burst{.rate = 50, .duration = 200ms};
inline constexpr Emission sparkle_burst{.rate = 150, .duration = 500ms};

}  // namespace zarvelo
