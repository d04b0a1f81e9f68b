#pragma once

#include <cstdint>
#include <vector>

#include "platform/geometry.hpp"

namespace zarvelo {

/// The colours are premultiplied by the alpha, so filtering never darkens an edge.
struct Pixel {
    std::uint8_t r, g, b, a;

    friend constexpr bool operator==(Pixel, Pixel) = default;
};

/// Pixels in rows from the top.
struct Bitmap {
    /// A rectangle of pixels.
    struct Patch {
        Bounds area;
        /// So is every pixel near it.
        bool opaque;
    };

    Bitmap(int width, int height, Pixel fill = {})
        : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

    Pixel& at(int x, int y) { return pixels[y * width + x]; }
    Pixel at(int x, int y) const { return pixels[y * width + x]; }

    bool opaque() const;
    /// Around the pixels that are not transparent.
    Bounds inked() const;
    /// Rectangles of whole cells, less what lies `margin` pixels or more from the ink: the opaque
    /// ones first, then those that are neither opaque nor transparent.
    std::vector<Patch> patches(int cell, int margin) const;

    /// The pixels inside `area`, whose edges lie between pixels.
    Bitmap cropped(const Bounds& area) const;
    Bitmap halved() const;
    /// A Gaussian blur of `sigma` pixels. A strong one comes out smaller: it has no detail to keep.
    Bitmap blurred(double sigma) const;

    int width, height;
    std::vector<Pixel> pixels;
};

}  // namespace zarvelo
