/*
 * Draws the targets first and then fills whole sets of shelves until they show them all. The
 * hint's goal is picked from the same copies in plain view.
 */
#include "minigames/minigame_3/search.hpp"

#include "core/mathlib.hpp"

namespace zarvelo {
namespace {

constexpr double far_enough = 100;

/// A kind that `allowed` accepts and that is no target yet.
int draw_target(Random& random, const Search& search, std::predicate<int> auto allowed) {
    std::vector<int> kinds;
    for (int kind = 1; kind <= stock::sweet_kinds; ++kind) {
        if (!search.is_target(kind) && allowed(kind)) kinds.push_back(kind);
    }
    return random.pick(kinds);
}

}  // namespace

Search draw_search(Random& random, int levels_won, const Trace& trace, int fillings) {
    Search search;
    for (int& target : search.targets) {
        // Targets still to be drawn are 0, which is no kind, so they rule nothing out.
        target = draw_target(random, search, [](int) { return true; });
    }

    const auto in_view = [&](int kind) { return !search.shelves.copies_in_view(kind).empty(); };
    do {
        Filling filling(random, trace);
        fill_shelves(filling, levels_won);
        fill_boxes(filling);
        search.shelves = std::move(filling.shelves);
    } while (--fillings > 0 && !std::ranges::all_of(search.targets, in_view));

    for (int& target : search.targets) {
        // The kind given up is still in the list during the draw, so it cannot come back, and the
        // five stay different.
        if (!in_view(target)) target = draw_target(random, search, in_view);
    }
    return search;
}

Point hint_goal(const Search& search, Point start) {
    Point goal;
    for (const Sweet& copy : search.shelves.copies_in_view(search.targets.front())) {
        goal = copy.bounds().centre();
        // Without a copy that far away, the last one looked at remains the goal.
        if (lengthOf(start, goal) > far_enough) break;
    }
    return goal;
}

}  // namespace zarvelo
