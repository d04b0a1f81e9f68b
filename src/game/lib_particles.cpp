/*
 * Builds two star emitters while the object's members are initialised, so both exist before `play`
 * starts them at the centre of the screen with one sound.
 */
#include "game/lib_particles.hpp"

#include "core/core.hpp"
#include "game/particle_types.hpp"
#include "platform/particles/emitter.hpp"

namespace zarvelo {

WinParticles::WinParticles(Group& parent, Core& core) : Object(parent, core) {
    name = "win_particles";
}

// Called from the header's member initialisers, which run once the `Object` base is ready to take
// items.
Emitter& WinParticles::add_shower(const std::string& key, std::string_view image) {
    ParticleType star = sparkles(300);
    star.image = image;
    star.size = {60, 60};
    star.scale = 0.05;
    star.fade_out_after = 700ms;
    return add_item(key, add<Emitter>(star, Emission{.rate = 40, .duration = 1000ms}));
}

void WinParticles::play() {
    win_1_.start_at(Screen::centre);
    win_2_.start_at(Screen::centre);
    core.sounds.play_sound("stars_particle");
}

}  // namespace zarvelo
