#pragma once

#include "platform/host/controls.hpp"
#include "platform/platform.hpp"

namespace zarvelo {

/// The host that people play on: a phone in a window, in real time, with sound.
class Window : public Owner {
public:
    /// The locale and the time zone become this computer's, and documents that `setup` leaves open
    /// go where it keeps such things. Throws when there is no display.
    explicit Window(Setup setup);

    Platform platform;

    /// Plays until the window is closed or the game asks to exit, and answers with the exit status.
    int run();

private:
    void set_icon();
    void handle(const SDL_Event& event);

    Canvas& canvas_;
    Controls controls_;
};

}  // namespace zarvelo
