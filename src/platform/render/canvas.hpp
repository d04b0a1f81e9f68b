#pragma once

#include <memory>

#include "platform/geometry.hpp"

struct SDL_Window;

namespace zarvelo {

/// A window with an OpenGL ES 2 context. Without the means for one, making it throws.
class Canvas {
public:
    /// One that nobody sees, and that needs no display.
    static std::unique_ptr<Canvas> off_screen(Size pixels);
    /// Resizable, and at first as near to `pixels` as the desktop has room for.
    static std::unique_ptr<Canvas> on_screen(const char* title, Size pixels);

    Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    ~Canvas();

    SDL_Window* window() const { return window_; }
    Size pixels() const;
    void make_current();
    /// Shows what was drawn or, off the screen, waits until it is finished.
    void present();

private:
    void open(const char* title, Size size, unsigned flags);

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace zarvelo
