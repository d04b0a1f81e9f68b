/*
 * Plane geometry for angles, segments and polygons, and a fill that turns a polygon into
 * rectangles. Two products carry much of it: `dot` gives lengths and projections, `cross` gives
 * sides, areas and intersections. The point test and the fill share one walk over the edges, which
 * reports where they cross a horizontal line.
 */
#include "core/mathlib.hpp"

#include <cmath>
#include <stdexcept>

#include "platform/display/figures.hpp"
#include "platform/platform.hpp"

namespace zarvelo {
namespace {

double dot(Point a, Point b) {
    return a.x * b.x + a.y * b.y;
}

double cross(Point a, Point b) {
    return a.x * b.y - a.y * b.x;
}

/// Gives `visit` the x of each edge that crosses the height `y`. An edge's upper end does not
/// count, so a vertex is met once and a level edge never.
void for_each_crossing(std::span<const Point> polygon, double y, auto visit) {
    // `j` trails `i` by one and starts at the last vertex, so the closing edge is visited too. For
    // an empty polygon `j` wraps around, but the loop never runs.
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Point a = polygon[i], b = polygon[j];
        // The ends lie on different sides of `y`, so the divisor is not zero. For an edge between
        // (0, 0) and (10, 20) at height 5, x is 5 / 20 * 10 = 2.5.
        if ((a.y < y) != (b.y < y)) visit(a.x + (y - a.y) / (b.y - a.y) * (b.x - a.x));
    }
}

/// The outline with a detour around the content area, which swaps its inside and its outside.
Polygon inside_out(std::span<const Point> polygon) {
    const auto [width, height] = Screen::content;
    Polygon frame{{0, 0}, {width, 0}, {width, height}, {0, height}, {0, 0}};
    if (polygon.empty()) return frame;

    // The detour leaves from this vertex and returns to it, so it stands in the outline twice. The
    // way out and the way back are the same line and cancel out under the even-odd rule.
    const auto nearest =
        std::ranges::min_element(polygon, {}, [](Point vertex) { return lengthOf({}, vertex); });
    Polygon outline(polygon.begin(), nearest + 1);
    outline.insert(outline.end(), frame.begin(), frame.end());
    outline.insert(outline.end(), nearest, polygon.end());
    return outline;
}

Color random_light_color(Random& random) {
    const auto channel = [&] { return random.between(100, 255) / 255.0; };
    return {channel(), channel(), channel()};
}

void fill_span(Group& group, double left, double right, double y, const Fill& fill) {
    const auto add = [&](double x, double width) {
        const Color color = fill.color ? *fill.color : random_light_color(group.platform().random);
        group.add<Rect>(Size{width, fill.row_h}, color).set_position({x, y});
    };
    if (!fill.cell_w) return add((left + right) / 2, right - left);
    for (double x = left; x <= right; x += *fill.cell_w) add(x, *fill.cell_w);
}

}  // namespace

double lengthOf(Point a, Point b) {
    return std::sqrt(dot(b - a, b - a));
}

// Scales the vector from `origin`: with origin (0, 0), point (3, 4) and length 10, the distance is
// 5, the factor 2 and the result (6, 8).
Point extrudeToLen(Point origin, Point point, double length, std::optional<double> max) {
    const double distance = lengthOf(origin, point);
    const double wanted = max ? clamp(distance, length, *max) : length;
    // A point on the origin has no direction to scale along, and the division below would fail.
    if (distance == 0 || distance == wanted) return point;
    return origin + (point - origin) * (wanted / distance);
}

Point rotateTo(Point point, double degrees) {
    const double radians = convertDegreesToRadians(degrees);
    const double cos = std::cos(radians), sin = std::sin(radians);
    return {point.x * cos - point.y * sin, point.x * sin + point.y * cos};
}

Point rotateAboutPoint(Point point, Point centre, double degrees, bool whole) {
    const Point turned = rotateTo(point - centre, degrees) + centre;
    return whole ? Point{std::round(turned.x), std::round(turned.y)} : turned;
}

Point forcesByAngle(double magnitude, double degrees) {
    // The minus sign makes the clockwise turn anticlockwise: magnitude 10 at 90 degrees gives (0,
    // -10), apart from rounding.
    return rotateTo({magnitude, 0}, -degrees);
}

double angleOfPoint(Point point) {
    const double degrees = angleOf({}, point);
    // A tiny negative angle plus 360 rounds to 360 itself.
    return degrees < 0 ? std::fmod(degrees + 360, 360) : degrees;
}

double angleBetweenPoints(Point from, Point to) {
    return angleOfPoint(to - from);
}

double angleOf(Point from, Point to) {
    return convertRadiansToDegrees(std::atan2(to.y - from.y, to.x - from.x));
}

// Two angles of the same full turn differ by less than 360, so one correction is enough: 350
// against 10 gives 340, hence -20.
double smallestAngleDiff(double a, double b) {
    const double difference = a - b;
    return difference > 180 ? difference - 360 : difference < -180 ? difference + 360 : difference;
}

// The absolute value drops the direction of the turn, so `b` and `c` may change places.
double angleAt(Point corner, Point b, Point c) {
    const Point u = b - corner, v = c - corner;
    return convertRadiansToDegrees(std::atan2(std::abs(cross(u, v)), dot(u, v)));
}

// Inside, the two partial angles add up to the whole; outside, they exceed it. In an angle of 90,
// a point 30 from one side gives 30 + 60 = 90, but one 20 beyond that side gives 20 + 110 = 130.
bool isPointInAngle(Point corner, Point b, Point c, Point point) {
    return std::round(angleAt(corner, b, c)) >=
           std::round(angleAt(corner, b, point) + angleAt(corner, c, point));
}

Point midPoint(std::span<const Point> points) {
    Point sum;
    for (const Point point : points) sum = sum + point;
    return points.empty() ? sum : sum / static_cast<double>(points.size());
}

Point midPoint(const Group& group) {
    Polygon positions;
    for (const auto& child : group.children()) positions.push_back(child->position());
    return midPoint(positions);
}

Point midPointOfRect(Point corner, Point opposite) {
    return corner + (opposite - corner) / 2;
}

Point midPointOfShape(std::span<const double> shape) {
    return midPoint(outline2polygon(shape));
}

// A positive product means right because y grows downwards: on the way from (0, 0) to (10, 0), the
// point (0, 5) gives 10 * 5 = 50.
Sidedness isOnRight(Point a, Point b, Point point) {
    const double k = cross(b - a, point - a);
    return {k > 0, k};
}

Point reflect(Point a, Point b, Point point) {
    if (a == b) return point;
    // The normal needs no unit length, since the division takes its square out again. In the line
    // from (0, 0) to (1, 0), the point (3, 4) has the normal (0, -1) and the factor -8, and lands
    // on (3, -4).
    const Point normal{b.y - a.y, a.x - b.x};
    return point - normal * (2 * dot(normal, point - a) / dot(normal, normal));
}

std::optional<Point> doLinesIntersect(Point p1, Point p2, Point q1, Point q2) {
    const double d = cross(p2 - p1, q2 - q1);
    // Zero for parallel directions and for a segment without length.
    if (d == 0) return std::nullopt;
    // `u` and `v` tell how far along each segment the lines meet. For (0, 0) to (10, 0) and (4,
    // -2) to (4, 6), `d` is 80, `u` is 32 / 80 = 0.4 and `v` is 20 / 80 = 0.25, so they cross at
    // (4, 0).
    const double u = cross(q2 - q1, p1 - q1) / d;
    const double v = cross(p2 - p1, p1 - q1) / d;
    if (u < 0 || u > 1 || v < 0 || v > 1) return std::nullopt;
    return p1 + (p2 - p1) * u;
}

Point GetClosestPoint(Point a, Point b, Point point) {
    if (a == b) return a;
    // Projects the point on the line and limits the fraction to the segment: from (0, 0) to (10,
    // 0), the point (14, 3) gives 140 / 100 = 1.4, cut to 1, which is `b`.
    return a + (b - a) * clamp(dot(point - a, b - a) / dot(b - a, b - a), 0, 1);
}

bool pointInCircle(Point point, Point centre, double radius) {
    return lengthOf(point, centre) < radius;
}

bool pointInPolygon(std::span<const Point> polygon, Point point) {
    bool inside = false;
    for_each_crossing(polygon, point.y, [&](double x) {
        // Each crossing to the left flips the answer, so an odd number means inside.
        if (x < point.x) inside = !inside;
    });
    return inside;
}

bool pointInPolygons(std::span<const Polygon> polygons, Point point) {
    return std::ranges::any_of(
        polygons, [point](const Polygon& polygon) { return pointInPolygon(polygon, point); });
}

// Sums twice the signed areas of the triangles that fan out from the first vertex. For (0, 0),
// (10, 0), (10, 10) the sum is 100, so clockwise; fewer than three vertices give 0 and false.
bool isPolyClockwise(std::span<const Point> polygon) {
    double area = 0;
    for (std::size_t i = 1; i < polygon.size(); ++i) {
        area += cross(polygon[i - 1] - polygon[0], polygon[i] - polygon[0]);
    }
    return area > 0;
}

Polygon outline2polygon(std::span<const double> outline) {
    Polygon polygon;
    // Starts at the first y, so a last x without its y is dropped.
    for (std::size_t i = 1; i < outline.size(); i += 2) {
        polygon.push_back({outline[i - 1], outline[i]});
    }
    return polygon;
}

std::vector<double> polygon2outline(std::span<const Point> polygon) {
    std::vector<double> outline;
    for (const Point point : polygon) outline.insert(outline.end(), {point.x, point.y});
    return outline;
}

Group& polygonFill(Group& parent, std::span<const Point> polygon, const Fill& fill) {
    // A step of zero or less would keep the loops over rows and cells from ending.
    if (fill.row_h <= 0 || fill.cell_w.value_or(1) <= 0) {
        throw std::invalid_argument("polygonFill needs rows and cells of some size");
    }
    const Polygon outline =
        fill.outside ? inside_out(polygon) : Polygon(polygon.begin(), polygon.end());
    Bounds area{Screen::content.width, Screen::content.height, 0, 0};
    for (const Point vertex : outline) area.include(vertex);

    auto& group = parent.add<Group>();
    for (double y = area.top; y <= area.bottom; y += fill.row_h) {
        std::vector<double> crossings;
        for_each_crossing(outline, y, [&](double x) { crossings.push_back(x); });
        std::ranges::sort(crossings);
        // A closed outline crosses a height an even number of times, so the sorted crossings pair
        // up: 2, 5, 8, 9 give the spans 2 to 5 and 8 to 9.
        for (std::size_t i = 1; i < crossings.size() && crossings[i - 1] < area.right; i += 2) {
            if (crossings[i] > area.left) fill_span(group, crossings[i - 1], crossings[i], y, fill);
        }
    }
    return group;
}

}  // namespace zarvelo
