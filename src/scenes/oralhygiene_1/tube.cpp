/*
 * Moves the paste tube between table and nozzle and shows it filling. Carrying it near the nozzle
 * makes it leave the finger and glide into place, and is_placed_ is set at the end of that glide.
 * A later call of fill() runs one long transition: to the nozzle, a wait for the paste, the
 * swelling, and the return to the table.
 */
#include "scenes/oralhygiene_1/tube.hpp"

#include "core/core.hpp"
#include "core/mathlib.hpp"
#include "scenes/oralhygiene_1/blender.hpp"
#include "scenes/oralhygiene_1/pictures.hpp"

namespace zarvelo {
namespace {

constexpr Size size{86, 50};
// The picture's centre lies half its width, 43, to the left of the position, which puts the
// position at the right-hand end.
constexpr Point middle{-size.width / 2, 0};
constexpr Millis glide{300}, swelling{1150};

constexpr Step back_on_table[] = {{.to = {.scale = 1}, .time = 50ms},
                                  {.to = {.scale = 1.1}, .time = 85ms},
                                  {.to = {.scale = 1}, .time = 85ms},
                                  {.to = {.scale = 1.1}, .time = 85ms},
                                  {.to = {.scale = 1}, .time = 85ms}};

}  // namespace

Tube::Tube(Group& parent, TreatmentScene& room)
    : Draggable(parent, room, Screen::centre + Point{-65, 205}, {3, 5}),
      empty_(add_image("empty", *this, toothpaste_picture("toothpaste2", size, middle))),
      full_(add_image("full", *this, toothpaste_picture("toothpaste1", size, middle))) {
    full_.alpha = 0;
}

void Tube::on_pick_up() {
    core.sounds.buttonSound();
}

void Tube::on_move() {
    // Once placed, the tube can be carried past the nozzle again without being caught by it.
    if (is_placed_ || !pointInCircle(position(), Blender::nozzle, 20)) return;
    let_go();
    transition = go_to_nozzle().call([this] {
        is_placed_ = true;
        core.sounds.play_sound("mixer_close");
    });
}

void Tube::on_home() {
    core.sounds.play_sound("wooden_shelf");
}

Tween Tube::go_to_nozzle() {
    constexpr Point place = Blender::nozzle + Point{2.5, -0.5};
    return animate(*this).to({.x = place.x, .y = place.y}, glide, easing::in_sine);
}

// A tube that was carried off again comes back first: the paste has to run into something.
void Tube::fill() {
    const auto swell = [this](double progress) {
        // The two left corners start 15 inwards and reach their full place at progress 1, so the
        // closed end widens.
        const Point inwards{15 * (1 - progress), 0};
        full_.corners = {.top_left = inwards, .bottom_left = inwards};
    };
    transition = go_to_nozzle()
                     .wait(time_to_fill - glide - swelling)
                     .call([this] {
                         // The full picture is opaque after 400 ms, before the empty one is gone
                         // at 500 ms, so the tube does not turn transparent in between.
                         empty_.transition = animate(empty_).to({.alpha = 0}, 500ms);
                         full_.transition = animate(full_).to({.alpha = 1}, 400ms);
                     })
                     .over(swelling, swell)
                     .wait(200ms)
                     .by({.x = -15}, 250ms, easing::in_sine)
                     .to({.x = start.x, .y = start.y}, 400ms, easing::out_sine)
                     .steps(back_on_table);
}

}  // namespace zarvelo
