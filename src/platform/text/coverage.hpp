#pragma once

#include <cstdint>
#include <vector>

namespace zarvelo {

/// How much of each pixel is inked, from 0 to 255, in rows from the top.
struct Coverage {
    Coverage(int width, int height)
        : width(width), height(height), values(static_cast<std::size_t>(width) * height) {}

    /// Inks what `other` does, with its corner at (x, y), which may lie between pixels.
    void stamp(const Coverage& other, double x, double y);
    /// With every stroke wider by `radius` pixels on each side.
    Coverage emboldened(double radius) const;

    int width, height;
    std::vector<std::uint8_t> values;
};

}  // namespace zarvelo
