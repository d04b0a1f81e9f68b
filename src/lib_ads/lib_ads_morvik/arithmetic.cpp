#include "lib_ads/lib_ads_morvik/arithmetic.hpp"

#include <algorithm>
#include <cmath>

#include "platform/storage/number_text.hpp"

namespace zarvelo::house_ads {
namespace {

/// What a rectangle covers along one axis.
struct Span {
    double min, max;

    double size() const { return max - min; }
};

Span across(const Bounds& bounds) {
    return {bounds.left, bounds.right};
}

Span down(const Bounds& bounds) {
    return {bounds.top, bounds.bottom};
}

std::vector<Span> divide(Span whole, const std::vector<double>& sizes) {
    if (sizes.empty()) return {whole};
    std::vector<Span> spans;
    double cursor = whole.min;
    for (const double size : sizes) {
        const double end = size > 0 ? std::min(cursor + size, whole.max) : whole.max;
        spans.push_back({cursor, end});
        if (end == whole.max) break;
        cursor = end;
    }
    return spans;
}

struct AxisPlace {
    double at;
    /// Without one, the object keeps its own.
    std::optional<double> anchor;
};

AxisPlace by_anchor(const AxisRule& rule, Span block) {
    switch (rule.side) {
    case AxisRule::Side::start: return {block.min, rule.anchor.value_or(0)};
    case AxisRule::Side::end: return {block.max, rule.anchor.value_or(1)};
    case AxisRule::Side::none: break;
    }
    // The view's centre line, whatever the block.
    return {0, rule.anchor.value_or(0.5)};
}

/// Where the object's middle goes when it is aligned by its bounds.
double aligned_middle(double align, bool in_space, Span block, Span object) {
    if (!in_space) return block.min + block.size() * align;
    return block.min + object.size() / 2 + std::max(block.size() - object.size(), 0.0) * align;
}

double move_inside(Span object, Span view) {
    return std::max(std::min(view.max - object.max, 0.0), view.min - object.min);
}

}  // namespace

std::vector<Bounds> blocks_of(const Layout& layout, const Bounds& view) {
    std::vector<Bounds> blocks;
    if (layout.type == Layout::Type::portrait) {
        for (const Span span : divide(down(view), layout.blocks)) {
            blocks.push_back({view.left, span.min, view.right, span.max});
        }
    } else if (layout.type == Layout::Type::landscape) {
        for (const Span span : divide(across(view), layout.blocks)) {
            blocks.push_back({span.min, view.top, span.max, view.bottom});
        }
    }
    return blocks;
}

Props place(const Placement& placement, const Bounds& block, const Extent& object) {
    const auto along = [&](const AxisRule& rule, double position, auto span_of) -> AxisPlace {
        if (!placement.relative) return {rule.at, rule.anchor.value_or(0.5)};
        if (!placement.block_align && !object.is_group) return by_anchor(rule, span_of(block));
        const Span span = span_of(object.bounds);
        const double from_middle = position - (span.min + span.max) / 2;
        return {aligned_middle(rule.align, placement.align_in_space, span_of(block), span) +
                from_middle};
    };
    const AxisPlace x = along(placement.x, object.position.x, across);
    const AxisPlace y = along(placement.y, object.position.y, down);
    return {.x = x.at + placement.x.offset,
            .y = y.at + placement.y.offset,
            .anchor_x = x.anchor,
            .anchor_y = y.anchor};
}

Point move_inside(const Bounds& object, const Bounds& view) {
    return {move_inside(across(object), across(view)), move_inside(down(object), down(view))};
}

std::array<Star, 5> stars_for(double rating, const RatingStyle& style) {
    // Without the margins of its frame.
    const double star_width = 16 * style.stars_scale;
    const double gap = std::max((style.stars_max_x - style.stars_min_x - 5 * star_width) / 4, 0.0);
    Point centre{-style.item_width / 2 + style.stars_min_x + star_width / 2, -star_width / 2};
    int tenths = static_cast<int>(std::floor(std::clamp(rating, 0.0, 5.0) * 10 + 0.5));

    std::array<Star, 5> stars;
    for (Star& star : stars) {
        star = {centre, 1 + std::clamp(tenths, 0, 10)};
        centre.x += star_width + gap;
        tenths -= 10;
    }
    return stars;
}

std::string in_thousands(double count) {
    // Any more would be written with an exponent.
    constexpr double most = 1e14 - 1;
    std::string text = number_text(std::min(std::abs(count), most));
    std::size_t end = std::min(text.find_first_not_of("0123456789"), text.size());
    while (end > 3) text.insert(end -= 3, 1, ' ');
    return count < 0 ? "-" + text : text;
}

}  // namespace zarvelo::house_ads
