/*
 * Draws the lamp and keeps its pictures in step with `lamp_on`. A touch on the switch flips that
 * value in the practice, and `show_state` reads it back, so the lamp holds no state of its own.
 */
#include "game/lib_ui/lamp.hpp"

#include "core/core.hpp"
#include "game/lib_ui/look.hpp"
#include "game/practice.hpp"

namespace zarvelo {

Lamp::Lamp(Group& parent, Practice& practice)
    : Object(parent, practice.core),
      practice_(practice),
      stick_(add_image("stick", *this, {"images/doctor_office/stick.png", 20, 230, 0, -120})),
      light_(add_image("light", *this, {"images/doctor_office/light.png", 244, 259, 0, 150})),
      shade_(add_image("shade", *this, {"images/doctor_office/lamp.png", 158, 77})),
      off_(add_image("button_1", button_, {ui_picture("button_off"), 42, 41})),
      on_(add_image("button_2", button_, {ui_picture("button_on"), 42, 41})) {
    name = "lamp";
    set_position(Screen::centre - Point{0, 120});
    // Added to the colours beneath, the beam brightens the scene instead of covering it.
    light_.blend = Blend::add;
    button_.y = 10;
    button_.on_touch = [this](const Touch& touch) {
        if (touch.began()) {
            core.sounds.play_sound("light_switch");
            practice_.lamp_on = !practice_.lamp_on;
            show_state();
        }
        return false;
    };
    show_state();
}

void Lamp::show_state() {
    const bool lit = practice_.lamp_on;
    light_.alpha = lit ? 0.25 : 0;
    on_.alpha = lit ? 1 : 0;
    off_.alpha = lit ? 0 : 1;
}

}  // namespace zarvelo
