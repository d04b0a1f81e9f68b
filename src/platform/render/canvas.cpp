#include "platform/render/canvas.hpp"

#include <algorithm>
#include <stdexcept>

#include <GLES2/gl2.h>
#include <SDL.h>
#include <fmt/core.h>

namespace zarvelo {
namespace {

/// Leaves room for the title bar.
constexpr double share_of_desktop = 0.9;
constexpr const char* no_display = "there is no display to open a window on";

[[noreturn]] void fail(const char* what) {
    throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

bool unseen(std::string_view driver) {
    return driver == "offscreen" || driver == "dummy";
}

}  // namespace

std::unique_ptr<Canvas> Canvas::off_screen(Size pixels) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Nobody would read the event that SDL turns an interrupt into.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    auto canvas = std::make_unique<Canvas>();
    canvas->open("", pixels, SDL_WINDOW_HIDDEN);
    return canvas;
}

std::unique_ptr<Canvas> Canvas::on_screen(const char* title, Size pixels) {
    // Wayland cannot work without this folder, and would say so on the terminal if it were tried.
    if (!SDL_getenv("XDG_RUNTIME_DIR") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
    }
    auto canvas = std::make_unique<Canvas>();
    // SDL falls back on a driver that shows nothing. That will do only if it was asked for.
    if (unseen(SDL_GetCurrentVideoDriver()) && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        throw std::runtime_error(no_display);
    }
    double scale = 1;
    if (SDL_Rect desktop; SDL_GetDisplayUsableBounds(0, &desktop) == 0) {
        scale = std::min({scale, share_of_desktop * desktop.w / pixels.width,
                          share_of_desktop * desktop.h / pixels.height});
    }
    canvas->open(title, {pixels.width * scale, pixels.height * scale},
                 SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_GL_SetSwapInterval(1);
    return canvas;
}

// The video driver, once loaded, stays until the program ends: loading it is slow, and unloading it
// leaks.
Canvas::Canvas() {
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail(no_display);
}

Canvas::~Canvas() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
}

void Canvas::open(const char* title, Size size, unsigned flags) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    if (SDL_GL_LoadLibrary(nullptr) != 0) fail("cannot load OpenGL ES 2");
    window_ = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               static_cast<int>(size.width), static_cast<int>(size.height),
                               flags | SDL_WINDOW_OPENGL);
    if (!window_) fail("cannot open a window");
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) fail("cannot draw with OpenGL ES 2");
}

Size Canvas::pixels() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    return {1.0 * std::max(width, 1), 1.0 * std::max(height, 1)};
}

void Canvas::make_current() {
    SDL_GL_MakeCurrent(window_, context_);
}

void Canvas::present() {
    if (SDL_GetWindowFlags(window_) & SDL_WINDOW_HIDDEN || unseen(SDL_GetCurrentVideoDriver())) {
        return glFinish();
    }
    SDL_GL_SwapWindow(window_);
}

}  // namespace zarvelo
