/*
 * Runs the machine from its arrival to its departure. It slides with the finger until it is
 * switched on and low enough to snap; then a beam appears for the top row, and a tap that catches
 * it takes the picture and leads on to the bottom row. The bar, two pictures long, decides when
 * the machine is let go. Meanwhile the picture's window is moved along with the machine on each
 * frame.
 */
#include "scenes/orthodontist_1/xray_machine.hpp"

#include "core/core.hpp"
#include "core/ui_effects.hpp"
#include "game/lib_ui/tool_table.hpp"

namespace zarvelo {
namespace {

/// Heights of the machine, from the middle of the picture.
constexpr double highest = -58, resting = -20, lock_line = 70, lowest = 75;

constexpr Color dark_colour = Color::from_bytes(12, 24, 24);
// Lent to dark_ by take_picture, which puts dark_colour back once the flash has faded.
constexpr Color flash_colour{1, 1, 1, 0.8};

}  // namespace

XrayMachine::XrayMachine(Group& parent, PatientRoom& room, XrayPicture& picture)
    : Draggable(parent, room, picture.position() + Point{0, resting}),
      bar(room.progress_bars.add_bar("xray", 2, 1000ms)),
      room_(room),
      picture_(picture),
      beams_(add_layer("beams")),
      dark_(add_item("dark", add<Rect>(Size{250, 180}, dark_colour))),
      casing_(add_layer("casing")),
      button_(placed(add_group("power_button"), {.y = 83})),
      button_off_(add_image("button_1", button_, {"images/ui/button_off.png", 42, 41})),
      button_on_(add_image("button_2", button_, {"images/ui/button_on.png", 42, 41})),
      overlay_(add_item("overlay", placed(add<Rect>(Size{240, 145}), {.y = -10, .alpha = 0}))) {
    add_image("stick", casing_, {"images/doctor_office/stick.png", 20, 400, 0, -300});
    add_image("frame", casing_, {"images/orthodontist/xray.png", 275, 208});
    dark_.corner_radius = 20;
    switch_power(false);

    button_.on_touch = [this](const Touch& touch) {
        if (enabled_) button_touched(touch);
        return true;
    };
    // The order of the tests matters: is_line_centered() makes the beam start again on a miss, so
    // it must not be asked while the beam is still fading in or has already been caught.
    overlay_.on_finger_down([this] {
        if (beam && beam->sweeping() && beam->is_line_centered()) take_picture();
    });
    // Done per frame and not in on_move, because animations also move and scale the machine.
    listen<Frame>([this](const Frame&) { picture_.show_through(*this); });
    arrive();
}

void XrayMachine::arrive() {
    // Half of the frame's height of 208 is 104, so its lower edge starts no lower than the top of
    // the screen: with the top at -160, y is -264.
    y = std::min(-150.0, screen().top() - 104);
    core.sounds.play_sound("rentgen_come");
    transition = animate(*this)
                     .to({.y = start.y}, 1000ms, easing::in_sine)
                     .wait(500ms)
                     .by({.y = 15}, 600ms, easing::there_and_back)
                     .call([this] {
                         enabled_ = true;
                         picture_.alpha = 1;
                         room_.patient.open_mouth();
                     });
}

void XrayMachine::leave() {
    switch_power(false);
    picture_.alpha = 0;
    core.sounds.play_sound("rentgen_come");
    transition = animate(*this).to({.y = screen().top() - 150}, 1000ms, easing::out_sine);
}

void XrayMachine::beckon() {
    if (!switched_on()) {
        bounce(core, button_);
    } else if (at_rest()) {
        transition = animate(*this).by({.y = 15}, 700ms, easing::there_and_back);
    }
}

// Once it has been touched, the patient keeps an eye on it and its bar stays up.
void XrayMachine::attend(bool on) {
    room_.hint(!on);
    if (!on) return;
    room_.patient.set_eyes_target(*this);
    room_.progress_bars.set_progress_bar(bar);
}

void XrayMachine::on_pick_up() {
    // It may have been caught in the middle of a hint.
    slide_to(y);
}

void XrayMachine::slide_to(double wanted_y) {
    y = std::clamp(wanted_y, picture_.y + highest, picture_.y + lowest);
}

void XrayMachine::button_touched(const Touch& touch) {
    if (touch.began()) {
        // The hint must come back, wherever the finger is lifted.
        button_.take_focus();
        room_.hint(false);
        core.sounds.play_sound("light_switch");
        if (snapped()) return;
        switch_power(!switched_on());
        xray_snap();
    } else if (touch.lifted()) {
        room_.hint(true);
    }
}

// The lit button is itself the record of the power: switched_on() compares its alpha with 1, so it
// must be set outright and not faded.
void XrayMachine::switch_power(bool on) {
    button_on_.alpha = on ? 1 : 0;
    button_off_.alpha = dark_.alpha = on ? 0 : 1;
    on ? hum_.start("rentgen_hum") : hum_.stop();
}

// Tried after moves and after the button, so a machine that already hangs low enough snaps when it
// is switched on. A hint may be moving it at that time: from 70 below the picture's middle its
// nudge of 15 reaches 85. So the transition is cancelled first, and slide_to then brings it back
// to 75 at most.
void XrayMachine::xray_snap() {
    if (y <= picture_.y + lock_line || !switched_on() || bar.is_finished()) return;
    transition.cancel();
    slide_to(y);
    snap();
    ui_effects::bounce(*this, {.times = {200, 100, 100, 50}, .scales = {0.9, 1, 0.95, 1}});
    overlay_.hit_testable = true;
    new_line(Jaw::top);
}

void XrayMachine::new_line(Jaw row) {
    const double depth = y - (picture_.y + lock_line);
    const bool top = row == Jaw::top;
    beam = add_item(top ? "line_top" : "line_bottom",
                    beams_.add<Beam>(core, (top ? -50 : 15) + depth));
}

// Three flashes of 150ms come first, then 400ms in which the beam waits, fades and is removed. The
// chain belongs to dark_, so it outlives the beam and can still choose the next step: after one
// picture the bar is unfinished and the bottom row follows, after two it ends.
void XrayMachine::take_picture() {
    bar.increase();
    core.sounds.play_sound("rentgen_flash");
    dark_.color = flash_colour;
    Tween flash = animate(dark_);
    for (int i = 0; i < 3; ++i) flash.to({.alpha = 1}, 50ms).to({.alpha = 0}, 100ms);
    dark_.transition = flash.call([this] { dark_.color = dark_colour; })
                           .on(*beam)
                           .wait(100ms)
                           .to({.alpha = 0}, 300ms, easing::out_sine)
                           .remove()
                           .call([this] { bar.is_finished() ? finish() : new_line(Jaw::bottom); });
}

// The machine may still be on and below the lock line, but the finished bar keeps xray_snap from
// catching it again.
void XrayMachine::finish() {
    overlay_.hit_testable = false;
    let_go();
    room_.check_game_completed();
}

}  // namespace zarvelo
