#pragma once

// What a level of the bubble game asks for, and where a bubble has room.

#include <optional>
#include <vector>

#include "platform/geometry.hpp"

namespace zarvelo {

constexpr int bubbles_for_level(int levels_won) {
    return 5 + (levels_won + 1) / 2 - levels_won / 3;
}

/// How much of a screen of this size the bubbles must cover, in square points.
double area_for_level(int levels_won, Size screen);

struct Disc {
    Point centre;
    double radius = 0;
};

struct Placement {
    /// Where the walls and the other bubbles push the bubble to.
    Point target;
    bool wall = false, bubble = false, bee = false;
    /// Another bubble presses it against a wall or a third one.
    bool squeezed = false;

    bool hit() const { return wall || bubble || bee; }
};

/// Everything that a growing bubble can run into.
struct Obstacles {
    /// A bubble pops when a bee's centre comes this near to its skin.
    static constexpr double sting_reach = 25;

    Bounds room;
    std::vector<Disc> bubbles;
    std::vector<Point> bees;

    /// Bubbles that overlap by no more than `give` do not touch.
    Placement collision(Disc bubble, double give = 2) const;
    /// Where the bubble ends up after a few pushes, unless it is wedged in.
    std::optional<Point> free_spot(Disc bubble) const;
};

}  // namespace zarvelo
