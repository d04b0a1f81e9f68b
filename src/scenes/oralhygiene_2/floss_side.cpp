/*
 * Works out how the floss is held from where it is: side_at() picks a side, pose_of() gives its
 * mirroring and angle, and may_enter() checks that side against a gap.
 */
#include "scenes/oralhygiene_2/floss_side.hpp"

#include <cmath>

namespace zarvelo {
namespace {

using enum FlossSide;

constexpr Jaw jaw_of(FlossSide side) {
    return side == upper_left || side == upper_right ? Jaw::top : Jaw::bottom;
}

constexpr FlossSide side_of(Jaw jaw, bool left) {
    if (jaw == Jaw::top) return left ? upper_left : upper_right;
    return left ? lower_left : lower_right;
}

}  // namespace

FlossPose pose_of(FlossSide side) {
    constexpr Numbered<FlossPose, 4> poses{
        {{{1, -1, -60}, {1, 1, 240}, {-1, -1, -115}, {-1, 1, 295}}}};
    return poses[static_cast<int>(side)];
}

bool may_enter(FlossSide side, Gap gap) {
    const double x = floss_gaps[gap].x;
    const Jaw jaw = jaw_of_gap(gap);
    // A gap at x = 0 can be entered from either side of its jaw; the others need the side they lie
    // on.
    return x == 0 ? jaw_of(side) == jaw : side == side_of(jaw, x < 0);
}

FlossSide side_at(Point place, FlossSide present) {
    if (place.y > 35 && place.y < 45) return present;
    const Jaw jaw = place.y <= 35 ? Jaw::top : Jaw::bottom;
    // The middle strip holds only within one jaw. At (4, 30) upper_left stays, but lower_left
    // becomes upper_right.
    if (jaw == jaw_of(present) && std::abs(place.x) < 10) return present;
    return side_of(jaw, place.x <= 0);
}

}  // namespace zarvelo
