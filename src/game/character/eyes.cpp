/*
 * Steers the patient's eyes and brows: what the pupils follow, when the lids shut and how the
 * brows move in pain. A target is only stored when it is set; move_eyes() later turns it into
 * pupil positions for the view on show. Lids are set in both views at once, so switching views
 * keeps them alike. Blinks, winks and winces share record.sleep and the blink timers, and each
 * begins with stop_blink() so that an older blink cannot reopen the lids.
 */
#include "core/ui_effects.hpp"
#include "game/character/character.hpp"

namespace zarvelo {
namespace {

/// The height at which the eyes of each view look straight ahead.
constexpr double open_level = 70, closed_level = -43;

void tremble(Image& brow) {
    // The loop runs under the brow's own transition, which is the handle that eyes_shake(false)
    // cancels.
    ui_effects::bouncexy(brow, {.times = {30, 30}, .offsets_x = {0, 0}, .offsets_y = {-1, 1}},
                         {.name = &Node::transition, .loop = true});
}

}  // namespace

void Character::add_eye_touch(Group& ui) {
    Rect& eye_touch = add_item("eye_touch", add_touch_blocker(ui));
    eye_touch.to_back();
    eye_touch.on_touch = [this, &eye_touch](const Touch& touch) {
        // With the item at (0, 0) and the finger at (30, -20) this is (-30, 20); move_eyes()
        // subtracts it and gets the finger's place back.
        finger_offset_ = eye_touch.position() - touch.position;
        touch.lifted() ? set_eyes_target(std::nullopt)
                       : set_eyes_target(eye_touch, &finger_offset_);
        return false;
    };
}

// Keeps the pointer, not a copy, so `move_offset` must outlive its use as the target's offset.
// Null means no offset.
void Character::set_eyes_target(Node& target, const Point* move_offset) {
    // Has to precede the cancelling below, because it asks whether that timer is still running.
    if (record.closed && !timers["close_mouth_delay"].running()) open_mouth();
    aim_eyes(target, move_offset);
    cancel_timer("close_mouth_delay");
}

void Character::set_eyes_target(std::nullopt_t) {
    aim_eyes({}, nullptr);
    cancel_timer("close_mouth_delay");
    // A new target within these six seconds cancels the closing.
    if (closing_enabled) timers["close_mouth_delay"] = after(6000ms, [this] { close_mouth(); });
}

void Character::aim_eyes(Weak<Node> target, const Point* move_offset) {
    eyes_target_ = std::move(target);
    eyes_offset_ = move_offset;
}

void Character::move_eyes() {
    if (eyes_target_) {
        const Point point =
            to_local(eyes_target_->to_content()) - (eyes_offset_ ? *eyes_offset_ : Point{});
        record.closed ? closed.look_at(point, closed_level) : opened.look_at(point, open_level);
        eyes_centered_ = false;
    } else if (!std::exchange(eyes_centered_, true)) {
        // Reached once after the target is gone, since eyes_centered_ is then true until the next
        // target.
        opened.rest_pupils();
        closed.rest_pupils();
    }
}

void Character::show_eye(PatientView::Side side, bool open) {
    opened.show_eye(side, open);
    closed.show_eye(side, open);
}

void Character::open_eyes() {
    show_eye(PatientView::left, true);
    show_eye(PatientView::right, true);
}

void Character::close_eyes() {
    show_eye(PatientView::left, false);
    show_eye(PatientView::right, false);
}

void Character::start_blink() {
    stop_blink();
    if (record.sleep) return;
    timers["blink"] = every(3000ms, [this] {
        close_eyes();
        timers["blink_open"] = after(300ms, [this] { open_eyes(); });
    });
}

void Character::stop_blink() {
    // A pending "blink_open" would otherwise open eyes that a wink or wince has just shut.
    cancel_timer("blink");
    cancel_timer("blink_open");
    record.sleep ? close_eyes() : open_eyes();
}

void Character::wink(PatientView::Side side) {
    stop_blink();
    show_eye(side, false);
    // start_blink() also reopens the winking eye, through stop_blink().
    timers[side == PatientView::left ? "left_blink" : "right_blink"] =
        after(500ms, [this] { start_blink(); });
}

void Character::sleep() {
    // Set before stop_blink(), which reads it to leave the eyes shut.
    record.sleep = true;
    closing_enabled = false;
    stop_blink();
}

void Character::eyes_shake(bool on) {
    for (Image& brow : opened.brows) {
        on && !record.sleep ? tremble(brow) : brow.transition.cancel();
    }
}

void Character::pulling_tooth_animate(bool on) {
    const bool winces = on && !record.sleep;
    if (winces) {
        stop_blink();
        close_eyes();
    }
    // Taken from the table and not from the brow, so that interrupted moves do not add up. A boy's
    // brows go from -72 to -67 and back.
    const double start_y = looks::opened.of(record.gender).brows.left.place.y;
    for (Image& brow : opened.brows) {
        const Props frown{.y = start_y + 5, .rotation = brow.x < 0 ? 5 : -5};
        const Props rest{.y = start_y, .rotation = 0};
        brow.transition = animate(brow).to(winces ? frown : rest, 250ms, easing::out_sine);
    }
    // The 300 ms outlast the 250 ms move, so the tremble takes over the brow's transition only
    // when the frown is complete.
    timers["pulling_tooth_animate"] =
        after(300ms, [this, winces] { winces ? eyes_shake(true) : start_blink(); });
}

}  // namespace zarvelo
