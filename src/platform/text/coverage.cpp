/*
 * Combines pictures of ink coverage at positions finer than a pixel, and thickens strokes by
 * stamping a picture around a circle.
 */
#include "platform/text/coverage.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zarvelo {

void Coverage::stamp(const Coverage& other, double x, double y) {
    const int left = static_cast<int>(std::floor(x));
    // Rounding down keeps the remainder positive: -0.25 becomes pixel -1 and a share of 192.
    const int top = static_cast<int>(std::floor(y));
    // In 256ths: the share of each pixel that spills into the next column, and the next row.
    const int across = static_cast<int>((x - left) * 256);
    const int down = static_cast<int>((y - top) * 256);
    const auto ink = [&](int column, int row) -> int {
        const bool inside = column >= 0 && column < other.width && row >= 0 && row < other.height;
        return inside ? other.values[row * other.width + column] : 0;
    };

    // One column and row more than `other` has, for the ink that spills over, but never past this
    // page.
    const int last_column = std::min(other.width, width - 1 - left);
    const int last_row = std::min(other.height, height - 1 - top);
    for (int row = std::max(0, -top); row <= last_row; ++row) {
        int before = 0;
        for (int column = std::max(0, -left); column <= last_column; ++column) {
            const int here = ink(column, row) * (256 - down) + ink(column, row - 1) * down;
            // Both weights are out of 256, hence the shift by 16. A lone 255 with `across` at 128
            // leaves 127 in each of two columns.
            const int mixed = (here * (256 - across) + before * across) >> 16;
            std::uint8_t& value = values[(top + row) * width + left + column];
            // Keeping the darker value, not the sum, lets stamps overlap without overflow.
            if (mixed > value) value = static_cast<std::uint8_t>(mixed);
            before = here;
        }
    }
}

Coverage Coverage::emboldened(double radius) const {
    // A fine pen looks round with fewer stamps than a broad one.
    const int stamps = radius < 2 ? 8 : 12;
    // The stamps come from the unchanged original, so the widening does not build up.
    Coverage bold = *this;
    for (int i = 0; i < stamps; ++i) {
        const double angle = 2 * std::numbers::pi * i / stamps;
        bold.stamp(*this, radius * std::cos(angle), radius * std::sin(angle));
    }
    return bold;
}

}  // namespace zarvelo
