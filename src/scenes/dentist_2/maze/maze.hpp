#pragma once

// The inside of a tooth with a hole. Places are relative to the centre of the dialog that shows it.

#include <array>
#include <span>

#include "platform/geometry.hpp"

namespace zarvelo {

struct Maze {
    /// Picks the pictures.
    int number;
    /// Of its corridors.
    std::span<const Point> outline;
    Point germ;

    static constexpr Point vacuum_start{-69, -135};
    static constexpr double germ_radius = 18;

    struct Contact {
        /// How far the vacuum gets, and where it touches the wall.
        Point vacuum, wall;
    };

    bool fits(Point vacuum) const;
    /// Nothing, when the vacuum gets all the way to `to` without touching a wall.
    std::optional<Contact> contact(Point from, Point to) const;
};

extern const std::array<Maze, 3> mazes;

}  // namespace zarvelo
