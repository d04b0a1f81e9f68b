#include "minigames/minigame_1/shooter.hpp"

#include "core/core.hpp"
#include "core/mathlib.hpp"

namespace zarvelo {
namespace {

constexpr double grip = 300;
/// Keeps an apple that slips from the finger from skidding along the launch area, and sends a
/// flick up the table.
constexpr double most_sideways_speed = 150;

}  // namespace

Shooter::Shooter(Group& parent, Core& core, Group& shadows, Point start, int color, double launch_y)
    : Apple(parent, core, shadows, start, color, {.bounce = 0.8, .friction = 0.1, .bullet = true}),
      start_(start),
      launch_y_(launch_y) {
    on_touch = [this](const Touch& event) { return touch(event); };
}

bool Shooter::touch(const Touch& touch) {
    if (state_ != State::ready) return false;
    if (touch.began()) {
        take_focus();
        body.hold(position(), grip);
        if (on_grab) on_grab();
    } else if (touch.moved() && !launched()) {
        body.set_target(touch.position);
    } else if (body.held()) {
        let_go();
        curb_sideways();
    }
    return true;
}

void Shooter::curb_sideways() {
    const auto [across, down] = body.velocity();
    body.set_velocity({clamp(across, -most_sideways_speed, most_sideways_speed), down});
}

void Shooter::let_go() {
    release_focus();
    body.let_go();
    core.sounds.play_sound("fruit_shoot");
}

void Shooter::shoot() {
    state_ = State::shot;
    if (!body.held()) return;
    let_go();
    // A push against another apple below the launch height keeps its speed.
    if (launched()) curb_sideways();
}

void Shooter::respawn() {
    state_ = State::respawning;
    transition = animate(*this)
                     .to({.alpha = 0}, 500ms)
                     .set({.x = start_.x, .y = start_.y})
                     .to({.alpha = 1}, 500ms)
                     .call([this] {
                         colided = false;
                         state_ = State::ready;
                     });
}

}  // namespace zarvelo
