#pragma once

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

/// The burst that one stroke sets off.
inline constexpr Emission stroke_burst{.rate = 50, .duration = 200ms};

/// From a tool's work point to where its flakes appear.
inline constexpr Point flake_offset{-3, -1};

}  // namespace zarvelo
