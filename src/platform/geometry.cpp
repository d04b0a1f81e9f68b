/*
 * Does the arithmetic for rectangles and for the matrices that place them. Default bounds run from
 * plus to minus infinity, so including a point in them yields just that point, and including them
 * elsewhere changes nothing. `Matrix` relies on this to find the box around a transformed
 * rectangle.
 */
#include "platform/geometry.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zarvelo {

Bounds Bounds::overlap(const Bounds& other) const {
    const Bounds both{std::max(left, other.left), std::max(top, other.top),
                      std::min(right, other.right), std::min(bottom, other.bottom)};
    // Bounds that lie apart only vertically would otherwise not count as empty, since `empty`
    // looks at left and right alone.
    return both.left < both.right && both.top < both.bottom ? both : Bounds{};
}

void Bounds::include(Point point) {
    include(Bounds{point.x, point.y, point.x, point.y});
}

void Bounds::include(const Bounds& other) {
    left = std::min(left, other.left);
    top = std::min(top, other.top);
    right = std::max(right, other.right);
    bottom = std::max(bottom, other.bottom);
}

Matrix Matrix::place(Point position, double degrees, double scale_x, double scale_y) {
    if (degrees == 0) return {scale_x, 0, 0, scale_y, position.x, position.y};
    const double radians = degrees * std::numbers::pi / 180;
    const double cos = std::cos(radians);
    const double sin = std::sin(radians);
    return {cos * scale_x, sin * scale_x, -sin * scale_y, cos * scale_y, position.x, position.y};
}

Bounds Matrix::operator*(const Bounds& bounds) const {
    Bounds result;
    // Infinite edges times a zero factor would give NaN.
    if (bounds.empty()) return result;
    // A turn can make any corner the outermost. Turned by 90 degrees, 0..10 by 0..20 becomes
    // -20..0 by 0..10.
    for (const double u : {bounds.left, bounds.right}) {
        for (const double v : {bounds.top, bounds.bottom}) result.include(*this * Point{u, v});
    }
    return result;
}

Matrix Matrix::operator*(const Matrix& inner) const {
    const Point origin = *this * Point{inner.x, inner.y};
    return {.a = a * inner.a + c * inner.b,
            .b = b * inner.a + d * inner.b,
            .c = a * inner.c + c * inner.d,
            .d = b * inner.c + d * inner.d,
            .x = origin.x,
            .y = origin.y};
}

std::optional<Matrix> Matrix::inverse() const {
    const double det = a * d - b * c;
    // Turns away subnormal, infinite and NaN determinants as well as zero. With an even scale of 2
    // and x = 10, det is 4 and the inverse has scale 0.5 and x = -5, so 30 goes back to 10.
    if (!std::isnormal(det)) return std::nullopt;
    return Matrix{.a = d / det,
                  .b = -b / det,
                  .c = -c / det,
                  .d = a / det,
                  .x = (c * y - d * x) / det,
                  .y = (b * x - a * y) / det};
}

}  // namespace zarvelo
