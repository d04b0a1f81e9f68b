/*
 * Piles loose sweets on the shelves, one shelf after the other. A cursor runs from left to right
 * in passes, and at each position it sets down a box, a sweet or a sweet in a jar, or moves on.
 * Boxes and jars come only in the pass on the shelf itself, while higher passes put sweets on
 * those below. Each sweet leaves its starting point for the later passes to jump to.
 */
#include <algorithm>
#include <ranges>

#include <fmt/core.h>

#include "minigames/minigame_3/filling.hpp"

namespace zarvelo {
namespace {

/// The ends of a pass on the shelf itself. A higher one is shorter by its rise at either end.
constexpr double left_end = 10, right_end = 315;
constexpr double overhang = 3;
constexpr double highest_rise = 30;
constexpr int draws = 19;

/// Fills one shelf in passes from left to right, each higher than the last.
class Shelf {
public:
    Shelf(Filling& filling, int line, int levels_won)
        : filling_(filling),
          levels_won_(levels_won),
          y_(Shelves::line_y(line)),
          first_sweet_(filling.shelves.sweets.size()),
          first_box_(filling.shelves.boxes.size()) {}

    void fill() {
        // If the shortest loose sweet of the first pass is 18 high, the passes run at 0, 18, 19
        // and so on up to 30. Later sweets end higher than that, so they never lower
        // `lowest_top_`.
        for (; rise_ <= highest_rise; rise_ = rise_ < lowest_top_ ? lowest_top_ : rise_ + 1) pass();
    }

private:
    void pass();
    std::optional<int> draw_new(std::span<const int> kinds);
    const Sweet* sweet_below() const;
    bool fits(Size size) const;
    bool in_a_box(double x) const;
    bool wants_box();
    bool wants_jar(Size sweet);
    void place_box();
    void place_sweet(int kind);

    Point cursor() const { return {x_, y_ - rise_}; }
    bool chance(int times, int in) { return filling_.random.between(1, in) <= times; }

    Filling& filling_;
    const int levels_won_;
    const double y_;
    // How many there were before this shelf. What lies below or in the way is sought from here on,
    // so the shelf before must be full when this one is constructed.
    const std::size_t first_sweet_, first_box_;

    double x_ = 0;
    double rise_ = 0;
    /// The height of the shortest sweet, on which the second pass stands.
    double lowest_top_ = highest_rise;
    /// Where the cursor was for each sweet. Higher passes jump from one of these to the next.
    std::vector<double> starts_;
};

void Shelf::pass() {
    // A sorted copy, since `place_sweet` adds to `starts_` during the pass, and the passes before
    // have each added their own run from left to right.
    std::vector<double> stops = starts_;
    std::ranges::sort(stops);
    auto stop = stops.begin();

    const double end = right_end - rise_;
    for (x_ = left_end + rise_; x_ <= end;) {
        std::span<const int> kinds;
        if (x_ + stock::widest > end) {
            // With 32 left, the overhang makes it 35 and the class around 35 is dealt. With less
            // than 17 left the pass has to end here, as `draw` would take the empty list for all
            // the kinds.
            kinds = stock::kinds_for(end + overhang - x_);
            if (kinds.empty()) return;
        }

        if (wants_box()) {
            place_box();
        } else if (const auto kind = draw_new(kinds); kind && fits(stock::sweet_size(*kind))) {
            place_sweet(*kind);
        } else if (stop != stops.end()) {
            // A stop that the cursor has already passed is used up for a single step. Every branch
            // moves the cursor to the right, so the pass ends.
            x_ = x_ < *stop ? *stop : x_ + 1;
            ++stop;
        } else {
            ++x_;
        }
    }
}

std::optional<int> Shelf::draw_new(std::span<const int> kinds) {
    for (int i = 0; i < draws; ++i) {
        if (const int kind = filling_.draw(kinds); filling_.is_new(kind)) return kind;
    }
    return std::nullopt;
}

const Sweet* Shelf::sweet_below() const {
    const auto sweets = std::span{filling_.shelves.sweets}.subspan(first_sweet_);
    // A lone sweet does not count as something to stand on.
    if (sweets.size() < 2) return nullptr;
    for (const Sweet& sweet : sweets | std::views::reverse) {
        if (x_ >= sweet.foot.x && x_ <= sweet.bounds().right) return &sweet;
    }
    return nullptr;
}

bool Shelf::fits(Size size) const {
    // At a rise of 30 a sweet 18 high still passes with 39, and one 20 high does not. Testing both
    // ends is enough for the boxes, since each is wider than any sweet.
    if (rise_ + size.height / 2 >= 40 || in_a_box(x_) || in_a_box(x_ + size.width)) return false;
    const Sweet* below = sweet_below();
    if (!below) return true;

    const double height = below->bounds().height();
    // The cursor must have climbed at least 70% of the sweet below: 14 for one that is 20 high and
    // stands on the shelf.
    const bool sunk_in = below->foot.y - 0.7 * height < cursor().y;
    const bool too_flat = size.height / 2 < 0.2 * height;
    const bool top_heavy = rise_ > 20 && size.height >= 40;
    return !sunk_in && !too_flat && !top_heavy;
}

bool Shelf::in_a_box(double x) const {
    return std::ranges::any_of(
        std::span{filling_.shelves.boxes}.subspan(first_box_),
        [x](const SweetBox& box) { return x > box.foot.x && x < box.back().right; });
}

bool Shelf::wants_box() {
    // The cursor must be left of 121. After a box of 96 that began at 10 it is at 106, so a second
    // one may follow, but never a third.
    return levels_won_ >= 2 && rise_ == 0 && x_ + stock::widest_box < 240 && chance(1, 2);
}

bool Shelf::wants_jar(Size sweet) {
    return levels_won_ >= 1 && rise_ == 0 && sweet.width < 40 && x_ + stock::jar_width < 305 &&
           chance(1, 5);
}

void Shelf::place_box() {
    const SweetBox box{filling_.random.between(1, stock::boxes.size()), cursor()};
    filling_.shelves.boxes.push_back(box);
    x_ = box.back().right;
}

void Shelf::place_sweet(int kind) {
    const Size size = stock::sweet_size(kind);
    starts_.push_back(x_);
    if (wants_jar(size)) {
        filling_.shelves.jars.push_back(
            {filling_.random.between(1, stock::jars.size()), cursor(), chance(2, 3)});
        // Centred in the jar and 5 above the shelf. It leaves `lowest_top_` alone, so the second
        // pass goes by loose sweets only.
        filling_.place({kind, cursor() + Point{(stock::jar_width - size.width) / 2, -5}});
        x_ += stock::jar_width;
    } else {
        // The shift keeps the right edge short of the next cursor. Otherwise `sweet_below` would
        // find this neighbour, and `fits` would refuse the next sweet as sunk into it.
        filling_.place({kind, cursor() - Point{2, 0}});
        x_ += size.width;
        lowest_top_ = std::min(lowest_top_, rise_ + size.height);
    }
}

}  // namespace

void fill_shelves(Filling& filling, int levels_won) {
    for (int line = 1; line <= Shelves::lines; ++line) {
        filling.trace(fmt::format("Line: {}", line));
        Shelf(filling, line, levels_won).fill();
    }
}

}  // namespace zarvelo
