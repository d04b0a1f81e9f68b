#include "game/lib_particles.hpp"

#include "core/core.hpp"
#include "platform/particles/emitter.hpp"

namespace zarvelo {

WinParticles::WinParticles(Group& parent, Core& core) : Object(parent, core) {
    name = "win_particles";
}

Emitter& WinParticles::add_shower(std::string key, std::string_view image) {
    const ParticleType star{.image = image,
                            .size = {60, 60},
                            .life = 1000ms,
                            .speed = -10,
                            .speed_variation = 20,
                            .direction_variation = 360,
                            .radius = 300,
                            .rotation_variation = 360,
                            .spin = 10,
                            .scale = 0.05,
                            .scale_variation = 0.1,
                            .scale_in_speed = 0.3,
                            .fade_in_speed = 1,
                            .fade_out_speed = -2.2,
                            .fade_out_after = 700ms,
                            .killed_outside_screen = true};
    return add_item(std::move(key), add<Emitter>(star, Emission{.rate = 40, .duration = 1000ms}));
}

void WinParticles::play() {
    win_1_.start_at(Screen::centre);
    win_2_.start_at(Screen::centre);
    core.sounds.play_sound("stars_particle");
}

}  // namespace zarvelo
