/*
 * Times the bubble's entrance, its reminders and its exits. The running transition or effect
 * serves as a lock: while there is one, show does nothing.
 */
#include "game/reception/speech_bubble.hpp"

#include "core/core.hpp"
#include "core/ui_effects.hpp"

namespace zarvelo {

SpeechBubble::SpeechBubble(Group& parent, Core& core, Disease disease) : Object(parent, core) {
    add_image("bubble", *this, {"images/reception/bubble.png", 90, 95});
    add_image("icon", *this, {std::string(room_for(disease).icon), 56, 56, 0, -5});
    set_reference_point({0.1, 1});
    alpha = 0;
    timers["dialog"] = after(1500ms, [this] { appear(); });
}

void SpeechBubble::appear() {
    // Being opaque already, the bubble skips the fade in show and only bounces. A transition under
    // way keeps its own alpha.
    if (!busy()) alpha = 1;
    show();
    timers["dialog_show"] = every(10s, [this] { show(); });
}

void SpeechBubble::show() {
    // The timer runs on while the bubble is hidden, so its calls have to end here.
    if (!visible || busy()) return;
    if (alpha == 0) transition = animate(*this).to({.alpha = 1}, 150ms, easing::out_sine);
    ui_effects::bounce(*this,
                       {.times = {100, 100, 100, 50, 50}, .scales = {1.2, 0.9, 1.1, 0.95, 1}});
    core.sounds.play_sound("bubble_speach");
}

void SpeechBubble::hide() {
    ui_effects::take_over(*this).wait(150ms).to({.alpha = 0}, 150ms, easing::in_sine).hide();
}

void SpeechBubble::unhide() {
    // This has to come before show, which returns at once for an invisible bubble.
    visible = true;
    show();
}

Tween SpeechBubble::vanish() {
    return ui_effects::take_over(*this)
        .wait(150ms)
        .to({.scale = 0.0001, .alpha = 0.8}, 250ms)
        .to({.alpha = 0}, 50ms)
        .hide();
}

}  // namespace zarvelo
