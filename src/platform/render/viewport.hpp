#pragma once

#include <algorithm>
#include <cmath>

#include "platform/geometry.hpp"

namespace zarvelo {

/// An area of the content fitted into an output: scaled evenly, centred, and with bars around it.
struct Viewport {
    Viewport(const Bounds& content, Size pixels)
        : output(pixels),
          scale(std::min(pixels.width / content.width(), pixels.height / content.height())),
          to_pixels(
              Matrix::place(Point{pixels.width / 2, pixels.height / 2} - content.centre() * scale,
                            0, scale, scale)),
          box(whole_pixels(to_pixels * content)) {}

    static Bounds whole_pixels(const Bounds& b) {
        return {std::round(b.left), std::round(b.top), std::round(b.right), std::round(b.bottom)};
    }

    Point to_content(Point pixel) const { return (pixel - to_pixels * Point{}) / scale; }

    Size output;
    /// Pixels to a point.
    double scale;
    Matrix to_pixels;
    /// The pixels between the bars.
    Bounds box;
};

}  // namespace zarvelo
