/*
 * Turns a bare picture name into a definition under `images/toothpaste`, placed at the origin by
 * default.
 */
#pragma once

#include <fmt/core.h>

#include "core/lib_object.hpp"

namespace zarvelo {

inline ImageDefinition toothpaste_picture(std::string_view name, Size size, Point place = {}) {
    return {fmt::format("images/toothpaste/{}.png", name), size.width, size.height, place.x,
            place.y};
}

}  // namespace zarvelo
