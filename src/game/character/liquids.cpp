// Saliva and mouthwash: pictures that rise into the masked floor of the mouth.

#include "core/core.hpp"
#include "game/character/character.hpp"
#include "game/character/pictures.hpp"
#include "platform/particles/emitter.hpp"
#include "platform/platform.hpp"

namespace zarvelo {
namespace {

/// How far below its full height the empty pool lies.
constexpr double pool_depth = 40;

// Level 0 lies at y = 40 with alpha 0.3, level 50 at y = 20 with 0.65, and level 100 at y = 0 with
// 1.
Props pool_at(double level) {
    return {.y = pool_depth * (1 - level / 100), .alpha = 0.3 + level * 0.007};
}

constexpr Step pucker{.to = {.scale_x = 0.8, .scale_y = 1.1}, .time = 200ms};
constexpr Step stretch{.to = {.scale_x = 1.1, .scale_y = 0.8}, .time = 200ms};
// Six steps of 200 ms make 1.2 s. The last one undoes the stretching, so the mouth is not left out
// of shape.
constexpr std::array rinse{pucker,  stretch, pucker,
                           stretch, pucker,  Step{.to = {.scale = 1}, .time = 200ms}};

}  // namespace

void Character::start_saliva() {
    stop_saliva();
    // The inverse of pool_at(), read from where the pool lies now, so a drain cut short is taken
    // up from there: y = 30 gives level 25. stop_saliva() goes first to hold the pool still.
    saliva = (1 - saliva_pool_.y / pool_depth) * 100;
    timers["saliva"] = every(250ms, [this] { raise_saliva(); });
}

// One level per tick of 250 ms, so an empty pool fills in 25 s. Once full, the ticks go on and
// keep the drops and the swaying alive.
void Character::raise_saliva() {
    if (saliva < 100) {
        // A level read back from the pool can be a fraction, so 99.5 must stop at 100.
        saliva = std::min(saliva + 1, 100.0);
        saliva_pool_.transition = animate(saliva_pool_).to(pool_at(saliva), 200ms);
        return;
    }
    log_("SALIVA FULL");
    // start_drops() does nothing while the mouth is closed, so a later tick starts them after it
    // opens.
    if (!timers["drops"].running()) start_drops();
    if (!saliva_group_.transition.running()) {
        // Ends where it began and is not restarted midway, so the group does not drift.
        saliva_group_.transition =
            animate(saliva_group_).by({.y = 0.5}, 500ms).by({.y = -0.5}, 500ms);
    }
}

void Character::stop_saliva() {
    cancel_timer("saliva");
    saliva_pool_.transition.cancel();
    stop_drops();
}

void Character::drain_saliva() {
    stop_saliva();
    // Time follows the level: 50 takes 1 s, and 100 takes 2 s. `saliva` itself keeps its old value
    // until start_saliva() reads the pool again.
    saliva_pool_.transition = animate(saliva_pool_).to(pool_at(0), 20ms * saliva);
}

void Character::start_drops() {
    stop_drops();
    if (record.closed) return;
    drops_.alpha = 1;
    timers["drops"] = animate(drops_).call([this] { add_drop(); }).wait(1500ms).loop();
}

void Character::add_drop() {
    // Named by the clock, to tell apart drops that are on screen together.
    Image& drop = add_image(fmt::format("drop{:.0f}", platform().clock.now().count()), drops_,
                            {.image = "images/particles/drop.png",
                             .width = 10,
                             .height = 16,
                             .x = 71,
                             .y = 58,
                             .scale = 0.01,
                             .anchor_y = 0});
    // Swells for 1.5 s, falls for 0.5 s and then removes itself, so drops do not pile up.
    drop.transition = animate(drop)
                          .to({.scale = 1}, 1500ms, easing::in_sine)
                          .to({.y = 200}, 500ms, easing::out_sine)
                          .remove();
}

void Character::stop_drops() {
    cancel_timer("drops");
    drops_.alpha = 0;
}

void Character::fill_mouthwash() {
    mouthwash_.alpha = 0.3;
    mouthwash_.transition = animate(mouthwash_).to({.y = 0, .alpha = 1}, 2000ms, easing::out_circ);
    // On two channels, for a fuller gush.
    core.sounds.play_sound("mouth_water_in");
    core.sounds.play_sound("mouth_water_in");
    emitters_.mouthwash.start();
    raise_bubbles_and_lower_teeth();
}

void Character::drain_mouthwash(bool with_plaque) {
    // Ends at the alpha from which fill_mouthwash() starts.
    mouthwash_.transition =
        animate(mouthwash_).wait(250ms).to({.y = 50, .alpha = 0.3}, 1500ms, easing::out_sine);
    raise_bubbles_and_lower_teeth();
    if (!with_plaque) return;
    for (const Slot slot : all_slots) {
        if (Image* plaque = layer_image(slot, ToothLayer::tooth_plaque)) {
            plaque->transition = animate(*plaque).to({.alpha = 0}, 1000ms);
        }
    }
}

void Character::raise_bubbles_and_lower_teeth() {
    mouthwash_particles_.to_front();
    // Raised after the bubbles, so that the lower teeth stay in front of them.
    bottom_tooth.to_front();
}

// One chain on the closed mouth's transition runs it all: rinse, open, splash, close. After
// on(splash) the steps move the splash, though the mouth's transition still holds them.
void Character::spit() {
    // Made on the first spit and used again; it stays invisible during the rinse.
    if (!spit_) spit_ = add_image("spit", particles_, character_picture("spit", {250, 250}));
    Image& splash = *spit_;
    splash.alpha = 0;
    closed.mouth->transition =
        animate(*closed.mouth)
            .steps(rinse)
            .call([this, &splash] {
                open_mouth();
                // The splash lies in particles_ and not in a view, so it is placed from the
                // character's own x and y.
                splash.set({.x = x, .y = y + 35, .scale = 0.01, .alpha = 0.5});
            })
            .on(splash)
            .to({.scale = 1, .alpha = 1}, 250ms, easing::in_sine)
            .call([this] { core.sounds.play_sound("spit_out"); })
            .to({.scale = 1.05, .alpha = 0.9}, 250ms, easing::out_sine)
            .call([this] {
                core.sounds.play_sound("spit_on_screen");
                close_mouth();
            })
            .to({.scale = 1.1, .alpha = 0}, 500ms, easing::out_sine)
            .call([this] {
                random().between(1, 2) == 1 ? right_blink() : left_blink();
                log_("Spit finished");
            });
}

}  // namespace zarvelo
