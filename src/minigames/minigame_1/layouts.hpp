#pragma once

#include <bitset>
#include <vector>

#include "platform/geometry.hpp"

namespace zarvelo {

class Random;

struct AppleLayout {
    /// From 1 to 3.
    int difficulty;
    /// Measured from the middle of the table's upper line.
    std::vector<Point> points;
};

inline constexpr int apple_layout_count = 30;

/// `number` is from 1 to `apple_layout_count`.
const AppleLayout& apple_layout(int number);

/// Deals the layouts of one visit: an easy one to begin a run, and none twice until all were seen.
class LayoutDeck {
public:
    /// Returns the layout's number.
    int draw(Random& random, int levels_won);

private:
    std::bitset<apple_layout_count + 1> used_;
};

}  // namespace zarvelo
