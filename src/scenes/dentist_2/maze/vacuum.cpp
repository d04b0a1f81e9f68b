/*
 * Lets the finger lead the vacuum through the maze. Each step is checked against the walls before
 * it is taken: a free one is carried out, a blocked one ends the drag and sends the vacuum back to
 * the entry. Once its centre is within the germ's circle, it switches itself off and tells its
 * owner.
 */
#include "scenes/dentist_2/maze/vacuum.hpp"

#include "core/core.hpp"
#include "core/mathlib.hpp"
#include "scenes/frame/surgery.hpp"

namespace zarvelo {

Vacuum::Vacuum(Group& parent, Surgery& room, const Maze& maze, Callback on_germ)
    : Draggable(parent, room, Maze::vacuum_start),
      room_(room),
      maze_(maze),
      on_germ_(std::move(on_germ)) {
    placed(add_image("machine", *this, {"images/popups/tooth/vacuum_machine.png", 19, 28}),
           {.scale_x = 0.9, .scale_y = 0.8});
    reach = 36;
    alpha = 0;
    transition = animate(*this).wait(500ms).to({.alpha = 1}, 300ms, easing::in_sine);
}

void Vacuum::on_pick_up() {
    room_.log("Vacuum began");
    start_offset_y_ = move_offset.y;
    room_.work_sound.start("drill_game_object");
}

void Vacuum::follow_finger() {
    room_.log("Vacuum moved");
    // Comes before the wall test, because it changes the place that the vacuum is carried to.
    trail_behind_finger();
    if (const auto contact = maze_.contact(position(), carried_to())) return hit_wall(*contact);
    Draggable::follow_finger();
}

// On its first way down the vacuum falls behind, until the finger no longer hides it.
void Vacuum::trail_behind_finger() {
    const double lag = start_offset_y_ - move_offset.y;
    const double descent = carried_to().y - y;
    // The vacuum takes only part of each step down. With no lag, a step of 10 px adds 8 to the lag
    // and moves it by 2. At a lag of 40 it moves by 6, and from 50 on it keeps up.
    if (lag < 50 && descent > 0) move_offset.y -= descent * (0.8 - lag / 100);
}

void Vacuum::on_move() {
    if (!pointInCircle(maze_.germ, position(), Maze::germ_radius)) return;
    switch_off();
    on_germ_();
}

void Vacuum::switch_off() {
    snap();
    room_.work_sound.stop();
}

void Vacuum::hit_wall(const Maze::Contact& contact) {
    room_.log("Vacuum hit wall");
    set_position(contact.vacuum);
    // Added to the dialog and not to the vacuum, so the ring stays at the wall while the vacuum
    // goes home.
    Image& ring = add_image("circle", *parent(), {"images/popups/tooth/circle.png", 37, 37});
    ring.set({.x = contact.wall.x, .y = contact.wall.y, .scale = 0.01, .alpha = 0.3});
    animate(ring)
        .to({.scale = 0.5, .alpha = 1}, 300ms, easing::in_sine)
        .to({.scale = 1, .alpha = 0}, 300ms, easing::out_sine)
        .remove();
    release_tool();
}

void Vacuum::on_finger_up() {
    room_.log("Vacuum ended");
    release_tool();
}

void Vacuum::on_release() {
    room_.log("Vacuum to start");
    room_.work_sound.stop();
    core.sounds.play_sound("dril_game_object_1");
}

// Jumps to the entry while invisible, so it is not seen crossing walls.
Tween Vacuum::way_home() {
    return animate(*this)
        .to({.alpha = 0}, 500ms, easing::out_sine)
        .set({.x = start.x, .y = start.y})
        .to({.alpha = 1}, 500ms, easing::in_sine)
        .call([this] { room_.log("Vacuum at start"); });
}

}  // namespace zarvelo
