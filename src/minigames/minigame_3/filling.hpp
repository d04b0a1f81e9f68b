#pragma once

#include <bitset>
#include <functional>
#include <string>

#include "minigames/minigame_3/shelves.hpp"
#include "platform/random.hpp"

namespace zarvelo {

/// Takes the lines of the debug log.
using Trace = std::function<void(const std::string&)>;

/// One filling of the shelves, under way. It deals the kinds so that they seldom repeat.
class Filling {
public:
    Filling(Random& random, Trace trace) : random(random), trace(std::move(trace)) {}

    Random& random;
    const Trace trace;
    Shelves shelves;

    /// One of `kinds`; without any, one of all the kinds.
    int draw(std::span<const int> kinds);
    /// Not placed since every kind last had its turn, and not among the last ten.
    bool is_new(int kind) const { return !used_[kind - 1] && !recent_[kind - 1]; }
    void place(const Sweet& sweet);

private:
    std::bitset<stock::sweet_kinds> used_, recent_;
};

/// Piles loose sweets on every shelf: some in jars once a level is won, and between empty boxes
/// once two are.
void fill_shelves(Filling& filling, int levels_won);
/// Puts two rows of sweets into every box.
void fill_boxes(Filling& filling);

}  // namespace zarvelo
