#pragma once

// How a bee chooses where to fly. Headings are degrees, clockwise from the right, and fall into 36
// sectors of 10.

#include <functional>
#include <optional>

namespace zarvelo {

class Random;

constexpr double heading_of_sector(int sector) {
    return 10 * sector + 5;
}

struct HeadingSearch {
    /// The sector that was chosen last time. It and its neighbours are avoided.
    std::optional<int> last_sector;
    /// Negative just after leaving the left wall, positive after the right one.
    double wall_side = 0;
    /// A way this long ends the search.
    double far_enough = 0;
    /// How far it is to the first body on that heading, if there is one.
    std::function<std::optional<double>(double heading)> probe;
};

/// The sector with the longest free way that was found, if any has room at all.
std::optional<int> search_heading(const HeadingSearch& search, Random& random);

}  // namespace zarvelo
