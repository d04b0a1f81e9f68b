#pragma once

#include <limits>
#include <optional>

namespace zarvelo {

/// A place or a displacement, in points; y grows downwards.
struct Point {
    double x = 0;
    double y = 0;

    friend constexpr bool operator==(Point, Point) = default;
    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator*(Point a, double k) { return {a.x * k, a.y * k}; }
    friend constexpr Point operator/(Point a, double k) { return {a.x / k, a.y / k}; }
};

struct Size {
    double width = 0;
    double height = 0;

    friend constexpr bool operator==(Size, Size) = default;
};

/// An upright rectangle. It starts empty, and grows around what it is told to include.
struct Bounds {
    double left = std::numeric_limits<double>::infinity();
    double top = std::numeric_limits<double>::infinity();
    double right = -std::numeric_limits<double>::infinity();
    double bottom = -std::numeric_limits<double>::infinity();

    static constexpr Bounds around(Point centre, Size size) {
        return {centre.x - size.width / 2, centre.y - size.height / 2, centre.x + size.width / 2,
                centre.y + size.height / 2};
    }
    static constexpr Bounds from_corner(Point corner, Size size) {
        return {corner.x, corner.y, corner.x + size.width, corner.y + size.height};
    }

    constexpr bool empty() const { return left > right; }
    constexpr double width() const { return empty() ? 0 : right - left; }
    constexpr double height() const { return empty() ? 0 : bottom - top; }
    constexpr Size size() const { return {width(), height()}; }
    constexpr Point centre() const { return at(0.5, 0.5); }
    /// The point that lies these fractions across and down.
    constexpr Point at(double across, double down) const {
        return empty() ? Point{} : Point{left + across * width(), top + down * height()};
    }
    /// The edges count as inside.
    constexpr bool contains(Point p) const {
        return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom;
    }
    constexpr bool contains(const Bounds& other) const {
        return other.empty() || (contains(Point{other.left, other.top}) &&
                                 contains(Point{other.right, other.bottom}));
    }

    /// What both cover: empty when they only touch.
    Bounds overlap(const Bounds& other) const;

    void include(Point point);
    void include(const Bounds& other);

    friend constexpr bool operator==(const Bounds&, const Bounds&) = default;
};

/// Takes (u, v) to (a u + c v + x, b u + d v + y).
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, x = 0, y = 0;

    /// Scales, then turns clockwise by `degrees`, then moves to `position`.
    static Matrix place(Point position, double degrees = 0, double scale_x = 1, double scale_y = 1);

    constexpr Point operator*(Point p) const {
        return {a * p.x + c * p.y + x, b * p.x + d * p.y + y};
    }
    Bounds operator*(const Bounds& bounds) const;
    /// Applies `inner` first.
    Matrix operator*(const Matrix& inner) const;
    /// Nothing, when the plane is squashed flat.
    std::optional<Matrix> inverse() const;
};

/// Fractions from 0 to 1.
struct Color {
    double r = 1, g = 1, b = 1, a = 1;

    static constexpr Color from_bytes(double r, double g, double b, double a = 255) {
        return {r / 255, g / 255, b / 255, a / 255};
    }
    friend constexpr bool operator==(Color, Color) = default;
};

inline constexpr Color white{1, 1, 1};
inline constexpr Color black{0, 0, 0};

}  // namespace zarvelo
