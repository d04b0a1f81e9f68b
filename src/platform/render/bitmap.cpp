/*
 * Measures and reshapes pixel grids: finds where they have ink, divides them into opaque and mixed
 * rectangles, and crops, halves or blurs them into new bitmaps. Halving and blurring share one
 * weighted mean, which rounds each channel on its own. A strong blur halves first and so gives a
 * smaller picture.
 */
#include "platform/render/bitmap.hpp"

#include <algorithm>
#include <cmath>

namespace zarvelo {
namespace {

/// A weighted mean of pixels.
class Mix {
public:
    void add(Pixel pixel, double weight = 1) {
        r_ += pixel.r * weight;
        g_ += pixel.g * weight;
        b_ += pixel.b * weight;
        a_ += pixel.a * weight;
        weight_ += weight;
    }
    Pixel mean() const { return {share(r_), share(g_), share(b_), share(a_)}; }

private:
    std::uint8_t share(double sum) const {
        return static_cast<std::uint8_t>(std::lround(sum / weight_));
    }

    double r_ = 0, g_ = 0, b_ = 0, a_ = 0, weight_ = 0;
};

/// Blurs the rows and turns them into columns, so that doing it twice blurs both ways.
Bitmap blurred_across(const Bitmap& source, double sigma) {
    const int reach = static_cast<int>(std::ceil(3 * sigma));
    std::vector<double> weights;
    // Sigma must be above 0. The weights need not add up to 1, since Mix divides by those actually
    // used, so edges with fewer neighbours do not darken. Sigma 1 gives 1, 0.61, 0.14 and 0.01.
    for (int i = 0; i <= reach; ++i) weights.push_back(std::exp(-i * i / (2 * sigma * sigma)));

    Bitmap result(source.height, source.width);
    for (int y = 0; y < source.height; ++y) {
        for (int x = 0; x < source.width; ++x) {
            Mix mix;
            for (int i = std::max(0, x - reach); i <= std::min(source.width - 1, x + reach); ++i) {
                mix.add(source.at(i, y), weights[std::abs(i - x)]);
            }
            result.at(y, x) = mix.mean();
        }
    }
    return result;
}

}  // namespace

bool Bitmap::opaque() const {
    return std::ranges::all_of(pixels, [](Pixel pixel) { return pixel.a == 255; });
}

Bounds Bitmap::inked() const {
    Bounds bounds;
    for (int y = 0; y < height; ++y) {
        const Pixel* row = &pixels[static_cast<std::size_t>(y) * width];
        int left = 0, right = width;
        while (left < right && row[left].a == 0) ++left;
        while (left < right && row[right - 1].a == 0) --right;
        // Ink in pixels 3 to 5 gives the edges 3 and 6. A clear row adds nothing.
        if (left < right) bounds.include(Bounds{1.0 * left, 1.0 * y, 1.0 * right, y + 1.0});
    }
    return bounds;
}

std::vector<Bitmap::Patch> Bitmap::patches(int cell, int margin) const {
    enum class Kind { transparent, mixed, opaque };
    const auto kind_of = [&](int column, int row) {
        bool inked = false, opaque = true;
        // The margin counts as part of the cell, so an opaque cell has only opaque pixels that far
        // around it within the picture. With cell 8 and margin 1, column 1 looks at x from 7 to
        // 16.
        for (int y = std::max(0, row * cell - margin);
             y < std::min(height, (row + 1) * cell + margin); ++y) {
            for (int x = std::max(0, column * cell - margin);
                 x < std::min(width, (column + 1) * cell + margin); ++x) {
                inked |= at(x, y).a > 0;
                opaque &= at(x, y).a == 255;
            }
        }
        return opaque ? Kind::opaque : inked ? Kind::mixed : Kind::transparent;
    };

    // Runs of like cells in a row, each grown downwards while the next row has the same one.
    struct Run {
        int first, last;
        Kind kind;
        int top;
    };
    // Rounded up: 100 pixels in cells of 32 make 4 columns, the last of which close cuts short.
    const int columns = (width + cell - 1) / cell, rows = (height + cell - 1) / cell;
    std::vector<Patch> patches;
    std::vector<Run> open;
    const auto close = [&](const Run& run, int bottom) {
        const Bounds cells{1.0 * run.first * cell, 1.0 * run.top * cell,
                           1.0 * std::min(width, run.last * cell), 1.0 * std::min(height, bottom)};
        patches.push_back({cells, run.kind == Kind::opaque});
    };
    // The extra row past the end has no runs, which closes those still open.
    for (int row = 0; row <= rows; ++row) {
        std::vector<Run> runs;
        for (int column = 0; row < rows && column < columns; ++column) {
            const Kind kind = kind_of(column, row);
            // A clear cell adds no run, so the test of `last` keeps the runs on either side of it
            // apart.
            if (!runs.empty() && runs.back().kind == kind && runs.back().last == column) {
                ++runs.back().last;
            } else if (kind != Kind::transparent) {
                runs.push_back({column, column + 1, kind, row});
            }
        }
        for (const Run& above : open) {
            const auto same = std::ranges::find_if(runs, [&](const Run& run) {
                return run.first == above.first && run.last == above.last && run.kind == above.kind;
            });
            // A run that goes on takes over the top of the one above. With cells of 32, one open
            // since row 0 that finds no match in row 3 ends at 96.
            if (same == runs.end()) {
                close(above, row * cell);
            } else {
                same->top = above.top;
            }
        }
        open = std::move(runs);
    }

    const Bounds ink = inked();
    const Bounds near_ink{ink.left - margin, ink.top - margin, ink.right + margin,
                          ink.bottom + margin};
    // Cells are coarse, so the patches shrink to the ink and its margin.
    for (Patch& patch : patches) patch.area = patch.area.overlap(near_ink);
    std::erase_if(patches, [](const Patch& patch) { return patch.area.empty(); });
    std::ranges::stable_partition(patches, &Patch::opaque);
    return patches;
}

Bitmap Bitmap::cropped(const Bounds& area) const {
    // The area must lie inside the bitmap, as nothing is checked here. Fractions are dropped.
    const auto left = static_cast<std::size_t>(area.left), top = static_cast<std::size_t>(area.top);
    Bitmap part(static_cast<int>(area.width()), static_cast<int>(area.height()));
    for (std::size_t y = 0; y < static_cast<std::size_t>(part.height); ++y) {
        const Pixel* row = pixels.data() + (top + y) * width + left;
        std::copy(row, row + part.width, part.pixels.data() + y * part.width);
    }
    return part;
}

Bitmap Bitmap::halved() const {
    Bitmap half((width + 1) / 2, (height + 1) / 2);
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            Mix mix;
            // An odd last row or column counts twice: a width of 5 gives 3, and the last pixel
            // reads column 4 two times.
            for (const int row : {2 * y, std::min(2 * y + 1, height - 1)}) {
                mix.add(at(2 * x, row));
                mix.add(at(std::min(2 * x + 1, width - 1), row));
            }
            half.at(x, y) = mix.mean();
        }
    }
    return half;
}

Bitmap Bitmap::blurred(double sigma) const {
    // Saves the long reach of a wide blur. Sigma 10 becomes 5 and then 2.5, with each side a
    // quarter as long, which the caller must allow for.
    if (sigma > 4) return halved().blurred(sigma / 2);
    // The second pass also turns the columns back into rows.
    return blurred_across(blurred_across(*this, sigma), sigma);
}

}  // namespace zarvelo
