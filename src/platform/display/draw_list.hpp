#pragma once

// What a frame looks like, as plain data, back to front. Nodes write it and the renderer reads it;
// neither knows the other.

#include <array>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "platform/geometry.hpp"

namespace zarvelo {

struct DrawList;
struct ImageFile;
struct TextLayout;

enum class Blend { normal, add, multiply };

/// How far each corner of an image is moved from its place, in points.
struct Corners {
    Point top_left, top_right, bottom_right, bottom_left;

    friend constexpr bool operator==(const Corners&, const Corners&) = default;
};

namespace draw {

struct Picture {
    std::shared_ptr<const ImageFile> file;
    /// The part of the file, in fractions of its size. Beyond 0 to 1 the file repeats.
    Bounds source{0, 0, 1, 1};
    Corners corners{};
    /// The width of a Gaussian blur, in points.
    double blur = 0;
};

struct Box {
    double corner_radius = 0;
};

struct Disc {};

struct Polyline {
    std::vector<Point> points;
    double thickness = 1;
};

struct Lettering {
    std::shared_ptr<const TextLayout> layout;
};

/// An earlier frame of the whole screen, blended as one picture.
struct Still {
    std::shared_ptr<const DrawList> frame;
};

struct Leaf {
    using Shape = std::variant<Picture, Box, Disc, Polyline, Lettering, Still>;

    Shape shape;
    /// From the leaf's centre to content coordinates.
    Matrix matrix;
    Size size;
    /// The fill, or a picture's tint.
    Color color;
    /// The leaf's own alpha times its ancestors'.
    double alpha = 1;
    Blend blend = Blend::normal;
};

/// Until its EndMask, only what lies within this rectangle shows; with a file, as much as the file
/// is bright there. Masks nest.
struct BeginMask {
    Matrix matrix;
    Size size;
    std::shared_ptr<const ImageFile> file;
};

struct EndMask {};

}  // namespace draw

struct DrawList {
    std::vector<std::variant<draw::Leaf, draw::BeginMask, draw::EndMask>> commands;
};

}  // namespace zarvelo
