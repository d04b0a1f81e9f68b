#pragma once

// For the platform's own source files only.

#include <memory>

#include <SDL_surface.h>

namespace zarvelo::sdl {

template <auto release>
struct Releaser {
    void operator()(auto* thing) const { release(thing); }
};

/// Something of SDL's, with the function that frees it.
template <class T, auto release>
using Owned = std::unique_ptr<T, Releaser<release>>;

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

}  // namespace zarvelo::sdl
