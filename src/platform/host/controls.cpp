/*
 * Reduces mouse, finger and key events to the input of a single-touch device. Mouse and finger
 * positions become fractions of the window, which `on_pointer` turns into content points.
 * `playing_` holds the pointer that is down: a press sets it, and its release or `cancel_touch`
 * clears it.
 */
#include "platform/host/controls.hpp"

#include <SDL.h>

#include "platform/display/screen.hpp"
#include "platform/render/canvas.hpp"
#include "platform/render/viewport.hpp"

namespace zarvelo {

void Controls::handle(const SDL_Event& event) {
    using enum Touch::Phase;
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) return;
        return on_mouse(event.type == SDL_MOUSEBUTTONDOWN ? began : ended, event.button.which,
                        event.button.x, event.button.y);
    case SDL_MOUSEMOTION:
        return on_mouse(moved, event.motion.which, event.motion.x, event.motion.y);
    case SDL_FINGERDOWN: return on_finger(began, event);
    case SDL_FINGERMOTION: return on_finger(moved, event);
    case SDL_FINGERUP: return on_finger(ended, event);
    case SDL_KEYDOWN: return on_key(Key::Phase::down, event);
    case SDL_KEYUP: return on_key(Key::Phase::up, event);
    }
}

// Reuses the last position queued, as there is no event to give one. With `playing_` cleared, the
// rest of that drag is ignored until a new press.
void Controls::cancel_touch() {
    if (playing_) input_.queue(Touch::Phase::cancelled, position_);
    playing_.reset();
}

void Controls::on_mouse(Touch::Phase phase, std::uint32_t device, int x, int y) {
    // SDL reports every finger a second time, as a mouse.
    if (device == SDL_TOUCH_MOUSEID) return;
    constexpr Pointer mouse = -1;
    int width = 1, height = 1;
    // Mouse positions come in window units, which can be larger than canvas pixels on a dense
    // display: 200 of 400 is 0.5, or pixel 400 of 800.
    SDL_GetWindowSize(canvas_.window(), &width, &height);
    on_pointer(phase, mouse, {1.0 * x / width, 1.0 * y / height});
}

void Controls::on_finger(Touch::Phase phase, const SDL_Event& event) {
    // A finger on a touch pad moves the mouse; it does not touch the screen.
    if (SDL_GetTouchDeviceType(event.tfinger.touchId) > SDL_TOUCH_DEVICE_DIRECT) return;
    on_pointer(phase, event.tfinger.fingerId, {event.tfinger.x, event.tfinger.y});
}

void Controls::on_pointer(Touch::Phase phase, Pointer pointer, Point fractions) {
    const Bounds glass = screen_.actual();
    const Size pixels = canvas_.pixels();
    const Point at = Viewport(glass, pixels)
                         .to_content({fractions.x * pixels.width, fractions.y * pixels.height});

    // A press outside the glass claims nothing, so its moves and its release are dropped by the
    // next check.
    if (phase == Touch::Phase::began && !playing_ && glass.contains(at)) playing_ = pointer;
    // This also drops a mouse that moves with no button down, as an empty `playing_` equals no
    // pointer.
    if (playing_ != pointer) return;
    // A mouse can leave the glass while it drags. A finger cannot.
    position_ = {std::clamp(at.x, glass.left, glass.right),
                 std::clamp(at.y, glass.top, glass.bottom)};
    input_.queue(phase, position_);
    if (phase == Touch::Phase::ended) playing_.reset();
}

void Controls::on_key(Key::Phase phase, const SDL_Event& event) {
    // A held key repeats its down event, but counts as one press.
    if (event.key.repeat) return;
    const SDL_Keycode key = event.key.keysym.sym;
    if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) {
        input_.queue(Key{"back", phase});
    } else if (key >= SDLK_a && key <= SDLK_z) {
        // SDL's codes for letter keys are their lower-case ASCII characters, so the code itself
        // serves as the name.
        input_.queue(Key{std::string(1, static_cast<char>(key)), phase});
    }
}

}  // namespace zarvelo
