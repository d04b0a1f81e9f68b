#pragma once

#include <cstdint>
#include <optional>

#include "platform/loop/input.hpp"

union SDL_Event;

namespace zarvelo {

class Canvas;
class Screen;

/// Turns a window's mouse, touch screen and keyboard into one finger and a phone's keys.
class Controls {
public:
    Controls(const Canvas& canvas, const Screen& screen, Input& input)
        : canvas_(canvas), screen_(screen), input_(input) {}

    void handle(const SDL_Event& event);
    void cancel_touch();

private:
    /// A finger's number, or the mouse's.
    using Pointer = std::int64_t;

    void on_mouse(Touch::Phase phase, std::uint32_t device, int x, int y);
    void on_finger(Touch::Phase phase, const SDL_Event& event);
    void on_pointer(Touch::Phase phase, Pointer pointer, Point fractions);
    void on_key(Key::Phase phase, const SDL_Event& event);

    const Canvas& canvas_;
    const Screen& screen_;
    Input& input_;
    /// The first one down plays, and the others count for nothing until it is lifted.
    std::optional<Pointer> playing_;
    Point position_;
};

}  // namespace zarvelo
