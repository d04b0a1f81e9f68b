#pragma once

// Where the things of a layout go. All of it is in the view's coordinates, whose origin is the
// view's centre, and none of it needs a screen.

#include <array>

#include "lib_ads/lib_ads_morvik/layout.hpp"

namespace zarvelo::house_ads {

/// The layout's blocks, as far as there is room for them in the view.
std::vector<Bounds> blocks_of(const Layout& layout, const Bounds& view);

/// An object as it lies before it is placed.
struct Extent {
    Point position;
    Bounds bounds;
    /// A group has no anchor to be placed by, and so is always aligned by its bounds.
    bool is_group = false;
};

/// The position and anchor that `placement` gives the object, within `block` if it is relative.
Props place(const Placement& placement, const Bounds& block, const Extent& object);

/// The shortest move that brings `object` inside `view`. One that is too large for that ends flush
/// with the left or the top edge.
Point move_inside(const Bounds& object, const Bounds& view);

struct Star {
    Point centre;
    /// From 1, an empty star, to 11, a full one.
    int frame;
};

std::array<Star, 5> stars_for(double rating, const RatingStyle& style);

/// A million is "1 000 000".
std::string in_thousands(double count);

}  // namespace zarvelo::house_ads
