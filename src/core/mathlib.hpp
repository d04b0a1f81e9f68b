#pragma once

// Points, angles, segments and polygons. Angles are in degrees and, since y grows downwards, run
// clockwise on the screen: 0 points right and 90 down.

#include <numbers>
#include <span>
#include <vector>

#include "platform/geometry.hpp"

namespace zarvelo {

class Group;

/// The last vertex joins the first.
using Polygon = std::vector<Point>;

/// Unlike std::clamp, it allows limits that cross: the lower one is tested first.
constexpr double clamp(double value, double low, double high) {
    return value < low ? low : value > high ? high : value;
}
constexpr double fractionOf(double total, double part) {
    return part / total;
}
constexpr double percentageOf(double total, double part) {
    return fractionOf(total, part) * 100;
}
constexpr double convertDegreesToRadians(double degrees) {
    return degrees * std::numbers::pi / 180;
}
constexpr double convertRadiansToDegrees(double radians) {
    return radians * 180 / std::numbers::pi;
}

double lengthOf(Point a, Point b);
/// The point of the ray from `origin` through `point` at the distance `length`. With `max`, the
/// point nearest to `point` whose distance is from `length` to `max`.
Point extrudeToLen(Point origin, Point point, double length, std::optional<double> max = {});

/// Turns `point` about the origin.
Point rotateTo(Point point, double degrees);
Point rotateAboutPoint(Point point, Point centre, double degrees, bool whole = false);
/// The vector of that length whose angle is counted anticlockwise: 90 points up.
Point forcesByAngle(double magnitude, double degrees);

/// From 0 up to 360.
double angleOfPoint(Point point);
double angleBetweenPoints(Point from, Point to);
/// From -180 to 180.
double angleOf(Point from, Point to);
/// `a - b`, corrected by one full turn at most.
double smallestAngleDiff(double a, double b);
/// The angle at `corner` between the sides to `b` and `c`, from 0 to 180.
double angleAt(Point corner, Point b, Point c);
/// Whether `point` lies within that angle, to the nearest degree.
bool isPointInAngle(Point corner, Point b, Point c, Point point);

Point midPoint(std::span<const Point> points);
/// The mean position of the group's children.
Point midPoint(const Group& group);
Point midPointOfRect(Point corner, Point opposite);
/// Of a flat list x1, y1, x2, y2, ...
Point midPointOfShape(std::span<const double> shape);

struct Sidedness {
    bool on_right;
    /// Twice the area of the triangle, negative on the left.
    double cross;

    explicit operator bool() const { return on_right; }
};

/// Where `point` lies for someone who walks from `a` to `b`.
Sidedness isOnRight(Point a, Point b, Point point);
/// Mirrors `point` in the line through `a` and `b`.
Point reflect(Point a, Point b, Point point);
/// Where two segments cross. Ends that touch do; parallel segments never do.
std::optional<Point> doLinesIntersect(Point p1, Point p2, Point q1, Point q2);
/// The point of the segment from `a` to `b` that is nearest to `point`.
Point GetClosestPoint(Point a, Point b, Point point);

/// A point on the circle is outside.
bool pointInCircle(Point point, Point centre, double radius);
/// By the even-odd rule. The right and lower edges belong to the polygon, the others do not.
bool pointInPolygon(std::span<const Point> polygon, Point point);
bool pointInPolygons(std::span<const Polygon> polygons, Point point);
bool isPolyClockwise(std::span<const Point> polygon);

/// Between points and a flat list x1, y1, x2, y2, ...
Polygon outline2polygon(std::span<const double> outline);
std::vector<double> polygon2outline(std::span<const Point> polygon);

struct Fill {
    /// Fills the content area around the polygon.
    bool outside = false;
    /// Cuts each row into cells of this width.
    std::optional<double> cell_w;
    double row_h = 1;
    /// Without one, each rectangle gets a random light colour.
    std::optional<Color> color;
};

/// A new group of rectangles that fill the polygon row by row, to show or to take touches.
Group& polygonFill(Group& parent, std::span<const Point> polygon, const Fill& fill = {});

}  // namespace zarvelo
