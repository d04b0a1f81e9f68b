/*
 * Cures bad breath in one go. `on_move` waits for the mouth, and `use` then chains the approach,
 * the cloud, the shake, the cure and the release in a single transition. The bar fills as the
 * cloud starts, but the breath is cured only after the shake.
 */
#include "scenes/dentist_1/spray.hpp"

#include "core/core.hpp"
#include "game/particle_types.hpp"

namespace zarvelo {
namespace {

constexpr ToolDefinition spray{.key = "spray",
                               .shelf_spot = {100, 61},
                               .on_shelf = {.rotation = -45, .scale = 0.9},
                               .lift = {7, 7},
                               .fill_time = 1500ms};

// The lambda runs at compile time, so a shared preset can be adjusted field by field and still
// yield a constant.
constexpr ParticleType mist = [] {
    ParticleType type = flakes("images/particles/spray_cloud.png", 90, 1500ms);
    type.size.height = 73;
    type.speed = 100;
    type.direction_variation = 20;
    type.max_alpha = 0.9;
    type.fade_out_speed = -3;
    return type;
}();

// The steps add up to 0, which leaves the can where it began. They last 2 * 125 + 5 * 275 = 1625
// ms, a little longer than the 1500 ms for which the cloud is fed.
constexpr Step shake[] = {{.by = {.y = 1}, .time = 125ms}, {.by = {.y = -2}, .time = 275ms},
                          {.by = {.y = 2}, .time = 275ms}, {.by = {.y = -2}, .time = 275ms},
                          {.by = {.y = 2}, .time = 275ms}, {.by = {.y = -2}, .time = 275ms},
                          {.by = {.y = 1}, .time = 125ms}};

}  // namespace

// The total of 1 matches the single increase in `start_cloud`.
Spray::Spray(Group& parent, Surgery& room)
    : Tool(parent, room, spray, 1),
      cloud_(room.particles.add<Emitter>(
          mist, Emission{.rate = 10, .duration = 1500ms, .direction = 270})) {
    add_image("can", body, {"images/dentist/spray.png", 32, 96});
}

void Spray::on_move() {
    if (at_mouth()) use();
}

// The can locks beside the mouth, sprays while it shakes, and goes home by itself.
void Spray::use() {
    snap();
    transition = animate(*this)
                     .to({.x = patient.x + 80, .y = patient.y + 80}, 300ms, easing::in_sine)
                     .call([this] { start_cloud(); })
                     .steps(shake)
                     .call([this] {
                         patient.remove_bad_breath(Cured::yes);
                         release_tool();
                     });
}

void Spray::start_cloud() {
    bar.increase();
    // The emitter belongs to the room's particles and not to the can, so its place is worked out
    // from where the can stands: 10 to the left and 50 above.
    cloud_.start_at(position() + Point{-10, -50});
    core.sounds.play_sound("menthol_spray");
}

}  // namespace zarvelo
