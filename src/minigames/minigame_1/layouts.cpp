/*
 * Holds the apple layouts and deals them. Small builders turn circles, arcs and grids into lists
 * of points, `+` joins the lists, and the table pairs each result with a difficulty.
 * `LayoutDeck::draw` picks a number at random and marks it in `used_`, and `apple_layout` looks
 * that number up. Numbers start at 1, so the table is read at `number - 1`, and bit 0 of `used_`
 * stays clear.
 */
#include "minigames/minigame_1/layouts.hpp"

#include <array>

#include "core/mathlib.hpp"
#include "platform/random.hpp"

namespace zarvelo {
namespace {

using Points = std::vector<Point>;

Points operator+(Points first, const Points& second) {
    for (const Point point : second) first.push_back(point);
    return first;
}

/// `count` points of a circle, `step` degrees apart. The angle 0 lies below the centre, and 90 to
/// its right; a negative radius turns the figure upside down.
Points arc(Point centre, double radius, int count, double first, double step) {
    Points points;
    for (int i = 0; i < count; ++i) {
        points.push_back(centre + rotateTo({0, radius}, -(first + i * step)));
    }
    return points;
}

Points ring(Point centre, double radius, int count, double first = 0) {
    // The last point stops one step short of the first: 8 points stand 45 degrees apart, from 0 to
    // 315.
    return arc(centre, radius, count, first, 360.0 / count);
}

Points smile(int count) {
    // Both ends of the half circle are included, so `count` must be at least 2. With 7 points the
    // step is 30 degrees, and the fourth is the lowest, at {0, 150}.
    return arc({0, 30}, 120, count, -90, 180.0 / (count - 1));
}

Points frown(int count) {
    // The negative radius puts the middle of the arc on top: with 7 points the fourth is at {1,
    // 31}, and the ends are at y = 151.
    return arc({1, 151}, -120, count, -90, 180.0 / (count - 1));
}

Points grid() {
    Points points;
    for (const double y : {30, 110, 190}) {
        for (const double x : {-80, 0, 80}) points.push_back({x, y});
    }
    return points;
}

Points wheel(Point hub, double inner, double outer) {
    // The outer three, at 90, 210 and 330 degrees, fall midway between inner ones. Even with both
    // radii 100, neighbours are about 52 apart, and an apple is 41.4 wide.
    return ring(hub, inner, 6) + ring(hub, outer, 3, 90) + Points{hub};
}

Points four_corners(double radius) {
    // Each corner is a group of three: the ring of 8 gives 22.5 and 67.5 degrees, and the ring of
    // 4 puts 45 between them.
    return ring({0, 135}, radius, 8, -22.5) + ring({0, 135}, radius, 4, 45);
}

Points apple_with_stalk() {
    Points points = ring({0, 190}, 90, 12);
    points[0].y -= 15;
    points[6].y += 20;
    // Point 0 is the lowest and point 6 the highest. The dimple sinks from {0, 100} to {0, 120},
    // and the stalk is measured from there.
    const Point dimple = points[6];
    return points +
           Points{dimple + Point{10, -50}, dimple + Point{50, -80}, dimple + Point{100, -90}};
}

Points crossed_arcs() {
    constexpr double step = 360.0 / 35;
    Points points =
        arc({-220, -95}, 350, 6, 1.7 * step, step) + arc({220, -95}, 350, 6, -6.7 * step, step);
    // The two share the apple in which they meet.
    points[2].x = 0;
    // Index 2 and index 9, the fourth of the second arc, lie near {-4, 181} and {4, 181}. One
    // moves to the middle and the other goes, which leaves 11.
    points.erase(points.begin() + 9);
    return points;
}

// clang-format off
const std::array<AppleLayout, apple_layout_count> layouts{{
    {1, {{-60, 30}, {0, 30}, {60, 30}, {-30, 90}, {30, 90}, {0, 150}}},
    {2, grid()},
    {1, ring({0, 100}, 70, 8)},
    {1, ring({0, 100}, 70, 8) + Points{{0, 100}}},
    {2, grid() + Points{{-40, 70}, {-40, 150}, {40, 70}, {40, 150}}},
    {1, smile(6)},
    {2, frown(6)},
    {2, smile(7)},
    {2, frown(7)},
    {2, smile(8)},

    {1, frown(8)},
    {1, {{-120, 35}, {-40, 35}, {40, 35}, {120, 35}, {-80, 95}, {0, 95}, {80, 95}, {-40, 155},
         {40, 155}, {0, 215}}},
    {1, {{-120, 215}, {-40, 215}, {40, 215}, {120, 215}, {-80, 155}, {0, 155}, {80, 155},
         {-40, 95}, {40, 95}, {0, 35}}},
    {2, {{-120, 215}, {-80, 155}, {-40, 95}, {0, 35}, {40, 95}, {80, 155}, {120, 215}}},
    {3, {{-120, 210}, {-80, 150}, {-40, 90}, {0, 30}, {40, 90}, {80, 150}, {120, 210}, {-120, 30},
         {120, 30}}},
    {3, {{-120, 40}, {-120, 90}, {-25, 150}, {25, 150}, {120, 40}, {120, 90}, {-85, 200},
         {85, 200}}},
    {3, {{-120, 30}, {-120, 80}, {-25, 140}, {25, 140}, {120, 30}, {120, 80}, {0, 55}}},
    {1, apple_with_stalk()},
    {1, ring({0, 140}, 65, 8) + ring({0, 140}, 110, 8)},
    {1, wheel({0, 135}, 70, 120)},

    {2, wheel({0, 130}, 100, 100)},
    {3, four_corners(110) + Points{{0, 135}}},
    {2, four_corners(115) + ring({0, 135}, 40, 5, 36)},
    {3, crossed_arcs()},
    {2, {{-60, 115}, {0, 115}, {60, 115}, {60, 170}, {60, 225}, {0, 225}, {-60, 225}, {-60, 170},
         {-30, 70}, {30, 70}, {0, 30}}},
    {2, {{0, 110}, {-40, 140}, {40, 140}, {0, 170}, {-120, 35}, {-70, 30}, {-125, 85}, {120, 35},
         {70, 30}, {125, 85}, {-120, 250}, {-70, 255}, {-125, 200}, {120, 250}, {70, 255},
         {125, 200}}},
    {3, {{-120, 45}, {-60, 35}, {0, 30}, {60, 35}, {120, 45}, {-125, 150}, {-120, 197},
         {-100, 240}, {125, 150}, {120, 197}, {100, 240}}},
    {3, ring({-85, 210}, 40, 5) + ring({85, 210}, 40, 5) +
        Points{{-85, 138}, {-55, 105}, {-30, 65}, {0, 30}, {85, 138}, {55, 105}, {30, 65}}},
    {3, {{-130, 230}, {-125, 170}, {-120, 110}, {-110, 60}, {-71, 30}, {-28, 45}, {0, 90},
         {0, 150}, {0, 210}, {130, 230}, {125, 170}, {120, 110}, {110, 60}, {71, 30}, {28, 45}}},
    {3, {{-100, 255}, {-35, 210}, {-85, 175}, {100, 255}, {35, 210}, {85, 175}, {-100, 30},
         {-35, 75}, {-85, 110}, {100, 30}, {35, 75}, {85, 110}}},
}};
// clang-format on

/// Several replays can use up the easy layouts, so the search for one must end.
constexpr int most_draws = 201;

}  // namespace

const AppleLayout& apple_layout(int number) {
    return layouts.at(number - 1);
}

int LayoutDeck::draw(Random& random, int levels_won) {
    int number = 0;
    for (int draws = 0; draws < most_draws; ++draws) {
        number = random.between(1, apple_layout_count);
        // A run's first level takes only difficulty 1. If no draw fits, the last number drawn
        // stands, even if it is used or harder.
        if (!used_[number] && (levels_won > 0 || apple_layout(number).difficulty == 1)) break;
    }
    used_.set(number);
    // Starting over clears the layout just dealt too, so it can come up again at once.
    if (used_.count() == apple_layout_count) used_.reset();
    return number;
}

}  // namespace zarvelo
