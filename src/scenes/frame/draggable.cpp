/*
 * Turns touches into a piece's ride with the finger and its return home. A touch that begins must
 * pass `can_pick_up`, and later ones count only while the piece is held, so a snapped piece
 * ignores the finger until its script lets go. Attention is state shared with the room: picking up
 * claims it, and letting go gives it back.
 */
#include "scenes/frame/draggable.hpp"

#include "core/core.hpp"
#include "core/mathlib.hpp"
#include "core/ui_effects.hpp"
#include "game/lib_ui/tool_table.hpp"
#include "scenes/frame/treatment_scene.hpp"

namespace zarvelo {

Draggable::Draggable(Group& parent, TreatmentScene& room, Point start, Lift lift)
    : Object(parent, room.core), start(start), scene_(room), lift_(lift) {
    set_position(start);
    scene_.pieces_.emplace_back(*this);
    on_touch = [this](const Touch& touch) {
        touched(touch);
        return true;
    };
}

bool Draggable::covers(Point local, std::vector<Weak<Node>>& listeners) {
    return Object::covers(local, listeners) || pointInCircle(local, {}, reach);
}

void Draggable::touched(const Touch& touch) {
    on_touched(touch);
    if (touch.began() ? !can_pick_up() : !held()) return;
    finger_ = touch.position;
    if (touch.began()) {
        pick_up();
    } else if (touch.moved()) {
        follow_finger();
        if (held()) on_move();
    } else {
        on_finger_up();
    }
}

void Draggable::pick_up() {
    state_ = State::held;
    take_focus();
    to_front();
    transition.cancel();
    ui_effects::stop_bounce(*this);
    // Measured after the old movement is cancelled and before the lift, which works from here: 10
    // frames with a step of 4 end 40 points higher.
    move_offset = position() - finger();
    start_lift(lift_);
    scene_.attended_ = *this;
    attend(true);
    on_pick_up();
}

void Draggable::start_lift(Lift lift) {
    if (lift.frames == 0) return;
    const auto rise = [this, lift, step = 0]() mutable {
        move_offset.y -= lift.step;
        // Carries the piece up even while the finger is still.
        follow_finger();
        on_lift(++step);
    };
    timer = every(Core::frame_time, rise, lift.frames);
}

void Draggable::attend(bool on) {
    scene_.hint(!on);
    scene_.watch(on ? this : nullptr);
}

void Draggable::snap() {
    state_ = State::snapped;
    stop_lift();
}

void Draggable::let_go() {
    state_ = State::free;
    release_focus();
    stop_lift();
    // Cleared before `busy` is asked, or the piece would count itself and the hint would stay off.
    if (scene_.attended_.get() == this) scene_.attended_.reset();
    // Another piece may have been picked up during a scripted use, and keeps the attention.
    if (!scene_.busy()) attend(false);
}

void Draggable::release_tool() {
    let_go();
    on_release();
    transition = way_home().call([this] {
        land();
        on_home();
    });
}

Tween Draggable::way_home() {
    return animate(*this).to({.x = start.x, .y = start.y}, 300ms, easing::out_sine);
}

void Draggable::beckon() {
    if (at_rest()) bounce(core, *this);
}

}  // namespace zarvelo
