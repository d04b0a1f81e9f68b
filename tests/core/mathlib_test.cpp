/*
 * Pins down the conventions of the geometry helpers with small inputs that can be checked by hand.
 * The y axis points down, so angles grow clockwise and the shared square, listed from its top left
 * corner to the right, counts as clockwise. The tables pair each result with its expected value
 * and allow for rounding. The last test fills polygons with real nodes on a test device and asks
 * the stage which points take touches.
 */
#include "core/mathlib.hpp"

#include "platform/display/figures.hpp"
#include "support/device.hpp"

namespace zarvelo {
namespace {

const Polygon square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};

TEST(Mathlib, AnglesRunClockwiseOnTheScreen) {
    const std::pair<double, double> angles[] = {
        {angleBetweenPoints({5, 5}, {5, 4}), 270},
        {angleBetweenPoints({5, 5}, {5, 6}), 90},
        {angleBetweenPoints({5, 5}, {4, 5}), 180},
        {angleBetweenPoints({5, 5}, {5, 5}), 0},
        {angleOfPoint({1, -1e-20}), 0},
        {angleOf({5, 5}, {5, 4}), -90},
        {angleAt({1, 1}, {3, 1}, {0, 0}), 135},
        {smallestAngleDiff(10, 350), 20},
        {smallestAngleDiff(350, -370), 360},
    };
    // Straight up is 270 in one function and -90 in the signed one. An angle a hair below zero has
    // to give 0, although adding 360 to it would round to 360.
    for (const auto& [found, expected] : angles) EXPECT_NEAR(found, expected, 1e-9);
    EXPECT_TRUE(isPointInAngle({}, {10, 0}, {0, 10}, {3, 7}));
    EXPECT_FALSE(isPointInAngle({}, {10, 0}, {0, 10}, {-1, 7}));
    // Looking along the x axis with y pointing down, a point with a positive y is on the right.
    EXPECT_TRUE(isOnRight({}, {10, 0}, {5, 1}));
    EXPECT_TRUE(isPolyClockwise(square));
    EXPECT_FALSE(isPolyClockwise(Polygon(square.rbegin(), square.rend())));
}

TEST(Mathlib, ConstructsPointsAlsoFromDegenerateInput) {
    const std::pair<Point, Point> points[] = {
        {rotateAboutPoint({11, 1}, {1, 1}, 45, true), {8, 8}},
        {forcesByAngle(2, 90), {0, -2}},
        {extrudeToLen({1, 1}, {4, 5}, 10), {7, 9}},
        {extrudeToLen({1, 1}, {4, 5}, 2, 6), {4, 5}},
        {extrudeToLen({1, 1}, {7, 9}, 2, 5), {4, 5}},
        {extrudeToLen({1, 1}, {1, 1}, 2), {1, 1}},
        {reflect({}, {5, 5}, {3, 1}), {1, 3}},
        {GetClosestPoint({}, {10, 0}, {4, 7}), {4, 0}},
        {GetClosestPoint({}, {10, 0}, {14, 7}), {10, 0}},
        {GetClosestPoint({2, 2}, {2, 2}, {14, 7}), {2, 2}},
        {midPointOfShape(polygon2outline(square)), {5, 5}},
    };
    // The turn by 45 degrees gives about 8.07, rounded to 8 on request. Extruding (1, 1) to (4,
    // 5), a distance of 5, to 10 doubles the step of (3, 4) and gives (7, 9). With two limits the
    // length is only clamped, and equal points, which have no direction, return the start.
    for (const auto& [found, expected] : points) {
        EXPECT_LT(lengthOf(found, expected), 1e-9) << expected.x << ", " << expected.y;
    }
}

TEST(Mathlib, DecidesWhatLiesOnAnEdge) {
    // The distance is exactly 5, and the rim does not count as inside.
    EXPECT_FALSE(pointInCircle({3, 4}, {}, 5));
    // The right and bottom edges belong to the polygon, the left and top ones do not.
    EXPECT_TRUE(pointInPolygon(square, {10, 5}));
    EXPECT_TRUE(pointInPolygon(square, {5, 10}));
    EXPECT_FALSE(pointInPolygon(square, {0, 5}));
    EXPECT_FALSE(pointInPolygon(square, {5, 0}));
    EXPECT_FALSE(pointInPolygon({}, {5, 5}));
    EXPECT_EQ(doLinesIntersect({}, {4, 4}, {4, 4}, {8, 0}), (Point{4, 4}));
    EXPECT_EQ(doLinesIntersect({}, {4, 4}, {0, 2}, {2, 0}), (Point{1, 1}));
    // Overlapping lines have no single crossing, so there is no result. The pair below would meet
    // at (4.5, 4.5), just past the end of the first line.
    EXPECT_FALSE(doLinesIntersect({}, {4, 4}, {2, 2}, {6, 6}));
    EXPECT_FALSE(doLinesIntersect({}, {4, 4}, {0, 9}, {9, 0}));
}

TEST(Mathlib, FillsAPolygonOrItsOutside) {
    TestDevice device;
    const Group& rows = polygonFill(device.content(), square);
    EXPECT_EQ(rows.children().size(), 10u);
    // The top edge is outside and the bottom edge inside, so the middle lies at 5.5 and not at 5.
    EXPECT_EQ(midPoint(rows), (Point{5, 5.5}));
    EXPECT_EQ(polygonFill(device.content(), square, {.cell_w = 5}).children().size(), 30u);

    const Polygon window{{100, 100}, {200, 100}, {200, 200}, {100, 200}};
    polygonFill(device.content(), window, {.outside = true}).swallow_touches();
    // The window itself stays open to touches, while points beside and above it are blocked.
    EXPECT_TRUE(device.platform.stage.listeners_at({150, 150}).empty());
    EXPECT_FALSE(device.platform.stage.listeners_at({250, 150}).empty());
    EXPECT_FALSE(device.platform.stage.listeners_at({20, 50}).empty());
}

}  // namespace
}  // namespace zarvelo
