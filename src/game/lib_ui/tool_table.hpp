#pragma once

// The table of a treatment room, and the tools on it.

#include <vector>

#include "core/lib_object.hpp"

namespace zarvelo {

/// Puts the table into `front`, and files it in `game` as "table".
Image& create_table(Object& game, Group& front);

/// Where a tool lies on the table, and how large.
struct ShelfSpot {
    double start_x = 0, start_y = 0;
    double scale = 1;
};

/// Spreads the tools evenly across the screen, and returns the spot of each. A tool's width is
/// taken as if it were not turned.
std::vector<ShelfSpot> arrange_tools(const Core& core, const std::vector<Weak<Node>>& tools);

/// Lets a tool fall to `depth` below the screen after `delay`, fading as it goes.
void drop_off_table(Node& tool, Millis delay, double depth);

/// The hint that asks for a tool to be picked up. It ends the tool's `transition`, runs as its
/// `effect`, and does nothing while one runs.
void bounce(const Core& core, Node& tool);
/// Pops up a new one of something that was taken from an endless supply.
void replenish(Node& thing);

}  // namespace zarvelo
