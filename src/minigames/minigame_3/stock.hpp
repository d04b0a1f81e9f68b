#pragma once

// What the sweet shop has: sweets, boxes and jars. Kinds count from 1, as their pictures do.

#include <array>
#include <span>

#include "platform/geometry.hpp"

namespace zarvelo::stock {

inline constexpr int sweet_kinds = 40;

Size sweet_size(int kind);

/// The sweets of the widest class that `room` holds, never the very widest. Empty when it holds
/// none.
std::span<const int> kinds_for(double room);
/// The width of the widest class: this much room holds any sweet.
inline constexpr double widest = 50;

struct BoxKind {
    Size back, front;
    /// How far the front reaches below the shelf.
    double front_offset;
    /// What the sweets keep clear of, at either end.
    double margin;
};

inline constexpr std::array<BoxKind, 4> boxes{{
    {{109, 56}, {102, 35}, 2, 15},
    {{113, 41}, {106, 23}, 0, 15},
    {{96, 41}, {96, 30}, 0, 3},
    {{119, 41}, {119, 31}, 1, 3},
}};
inline constexpr double widest_box = 119;

struct JarKind {
    double height;
    /// From the jar's centre up to the cork's.
    double cork_rise;
};

inline constexpr std::array<JarKind, 2> jars{{{62, 24}, {51, 19}}};
inline constexpr double jar_width = 44;
inline constexpr Size cork_size{42, 13};

}  // namespace zarvelo::stock
