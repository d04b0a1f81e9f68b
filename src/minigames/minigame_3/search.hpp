#pragma once

#include <algorithm>

#include "minigames/minigame_3/filling.hpp"

namespace zarvelo {

/// One level as plain data: five different kinds to find, and the shelves to find them on.
struct Search {
    using Targets = std::array<int, 5>;

    Targets targets{};
    Shelves shelves;

    bool is_target(int kind) const { return std::ranges::find(targets, kind) != targets.end(); }
};

/// Draws the targets, and fills the shelves until every one is in plain view. After `fillings`
/// tries, a target that is not gives way to a kind that is.
Search draw_search(Random& random, int levels_won, const Trace& trace, int fillings = 5);

/// Where the hint's hand goes from `start`: to a copy of the first target, if possible a far one.
Point hint_goal(const Search& search, Point start);

}  // namespace zarvelo
