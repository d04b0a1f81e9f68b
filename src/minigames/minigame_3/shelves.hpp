#pragma once

// What stands where on the four shelves of one level, in content coordinates.

#include <optional>
#include <vector>

#include "minigames/minigame_3/stock.hpp"

namespace zarvelo {

/// What a thing of that size covers when its bottom left corner is at `foot`.
constexpr Bounds standing_at(Point foot, Size size) {
    return Bounds::from_corner({foot.x, foot.y - size.height}, size);
}

struct Sweet {
    int kind;
    Point foot;
    bool boxed = false;

    Bounds bounds() const { return standing_at(foot, stock::sweet_size(kind)); }
};

struct Jar {
    int kind;
    Point foot;
    bool corked;

    Bounds bounds() const;
    Bounds cork() const;
};

struct SweetBox {
    int kind;
    Point foot;

    const stock::BoxKind& shape() const { return stock::boxes.at(kind - 1); }
    Bounds back() const { return standing_at(foot, shape().back); }
    Bounds front() const;
};

struct Shelves {
    static constexpr int lines = 4;
    static constexpr double line_y(int line) { return 100 + 78 * line; }

    /// In the order of placing. A loose sweet lies behind those before it, and one in a box in
    /// front of them.
    std::vector<Sweet> sweets;
    std::vector<Jar> jars;
    std::vector<SweetBox> boxes;

    /// The sweets of a kind of which enough shows to know them by. Jars and box fronts hide
    /// next to nothing.
    std::vector<Sweet> copies_in_view(int kind) const;
};

}  // namespace zarvelo
