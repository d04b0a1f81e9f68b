/*
 * Fills the boxes that already stand on the shelves, so the loose filling has to come first. Each
 * row starts at the left margin and draws a kind for the room that is left until none fits. What
 * remains is then shared out between the sweets of that row.
 */
#include <algorithm>

#include <fmt/core.h>

#include "minigames/minigame_3/filling.hpp"

namespace zarvelo {
namespace {

constexpr int draws = 50;

enum class Row { front, back };

/// How far a sweet reaches down behind the front of its box.
double depth(Row row, Size sweet) {
    // Of a sweet 30 high, 18 go below the rim in the front row but only 8 in the back row, which
    // therefore looks out over the front one.
    return sweet.height * (row == Row::front ? 0.6 : 0.6 - 1.0 / 3);
}

bool suits(const SweetBox& box, Row row, Size sweet) {
    return (row == Row::front ? sweet.height < 40 : sweet.height > 20) &&
           depth(row, sweet) < box.shape().front.height;
}

/// When no draw suits the row, the last one will do if only it fits.
std::optional<int> draw_for(Filling& filling, const SweetBox& box, Row row, double room) {
    // An empty list makes `draw` pick from all the kinds. Below 20 of room none of them is narrow
    // enough, so the draws run out and the row ends.
    const auto kinds = room < stock::widest ? stock::kinds_for(room) : std::span<const int>{};
    for (int draw = 1; draw <= draws; ++draw) {
        const int kind = filling.draw(kinds);
        const Size size = stock::sweet_size(kind);
        const bool wanted = draw == draws || (filling.is_new(kind) && suits(box, row, size));
        if (wanted && size.width < room) return kind;
    }
    return std::nullopt;
}

// The first sweet moves by half a share and the others by their index in shares: 12 left over
// among three gives 2, 4 and 8.
void spread(std::span<Sweet> row, double room) {
    for (std::size_t i = 0; i < row.size(); ++i) {
        row[i].foot.x += room / static_cast<double>(row.size()) * std::max<double>(i, 0.5);
    }
}

void fill_row(Filling& filling, const SweetBox& box, Row row) {
    filling.trace(fmt::format("LINE {}", static_cast<int>(row) + 1));
    const std::size_t first = filling.shelves.sweets.size();
    const double rim = box.foot.y - box.shape().front.height;
    const double end = box.back().right - box.shape().margin;

    double x = box.foot.x + box.shape().margin;
    while (const auto kind = draw_for(filling, box, row, end - x)) {
        const Size size = stock::sweet_size(*kind);
        // A tall last resort would reach through the bottom of a low box.
        const double y = std::min(rim + depth(row, size), box.foot.y);
        filling.place({.kind = *kind, .foot = {x, y}, .boxed = true});
        x += size.width;
    }
    spread(std::span{filling.shelves.sweets}.subspan(first), end - x);
}

}  // namespace

void fill_boxes(Filling& filling) {
    filling.trace("FILLING BOXES");
    for (int number = 0; const SweetBox& box : filling.shelves.boxes) {
        filling.trace(fmt::format("BOX {}", ++number));
        // The back row goes first, because a boxed sweet covers those placed before it.
        fill_row(filling, box, Row::back);
        fill_row(filling, box, Row::front);
    }
}

}  // namespace zarvelo
