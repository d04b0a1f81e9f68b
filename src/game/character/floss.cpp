/*
 * Works out how the floss, the teeth and the scraps of food between them meet. Scraps are laid in
 * gaps, give way stroke by stroke while the string crosses them, and finally come off. The floss
 * can be pulled to the deepest point of a gap, and teeth are restacked to hide the string.
 * Crossing tests convert both sides to content coordinates, because the floss, the jaws and the
 * scraps each have their own.
 */
#include <cmath>

#include "core/mathlib.hpp"
#include "game/character/character.hpp"
#include "game/character/pictures.hpp"
#include "platform/particles/emitter.hpp"

namespace zarvelo {
namespace {

/// Stretches of the floss's picture: its whole string, and the part that a gap holds on to.
struct Stretch {
    Point from, to;
};
constexpr Stretch whole_string{{18, -17}, {22, -44}}, held_string{{18, -18}, {22, -30}};

/// Slots from `first` to `last`; none by default.
struct Run {
    // The default ends before it starts, so teeth_over() does nothing for it. Gap 14 has two such
    // runs and raises no teeth.
    Slot first = 1, last = 0;
};

/// The teeth that hide floss in each gap, in the order in which they are raised.
constexpr Numbered<std::array<Run, 2>, gap_count> teeth_before_gap{{{
    {{{2, 8}}},
    {{{3, 8}}},
    {{{4, 8}}},
    {{{1, 4}, {6, 8}}},
    {{{1, 4}, {7, 8}}},
    {{{1, 4}, {8, 8}}},
    {{{9, 12}}},
    {{{10, 12}}},
    {{{11, 12}}},
    {{{12, 12}}},
    {{{9, 12}, {14, 16}}},
    {{{9, 12}, {15, 16}}},
    {{{9, 12}, {16, 16}}},
    {},
}}};

/// By the floss's side: the other half of its jaw.
constexpr Numbered<Run, 4> teeth_opposite{{{{5, 8}, {1, 4}, {13, 16}, {9, 12}}}};

// In the coordinates of the gap's jaw. Gap 1 gives (-61, 0 - 2) = (-61, -2).
Point deepest_point(Gap gap) {
    return {floss_gaps[gap].x, floss_gaps[gap].y + floss_gaps[gap].offset_y};
}

}  // namespace

void Character::add_food_scrap(Gap gap, int kind) {
    const FlossGap& place = floss_gaps[gap];
    Image& image = add_image(fmt::format("scrap_{}", gap), jaw(jaw_of_gap(gap)),
                             character_picture(fmt::format("food_scrap{}", kind), scrap_sizes[kind],
                                               {place.x, place.y}));
    // Scraps of the lower jaw are turned upside down, so in a scrap's own coordinates y grows away
    // from the gum in both jaws. remove_scrap() relies on this.
    image.set({.rotation = place.rotation,
               .scale_x = place.flip ? -1 : 1,
               .scale_y = -towards_gum(jaw_of_gap(gap))});
    // Kinds 1 and 2 get id 1, kinds 3 and 4 get 2, kinds 5 and 6 get 3; the id picks the crumbs'
    // emitter.
    scraps_[gap] = {.image = image, .id = (kind + 1) / 2, .to_fall = random().between(2, 5)};
    ++scraps;
}

bool Character::string_crosses(Point a, Point b) const {
    return floss && doLinesIntersect(a, b, floss->to_content(whole_string.from),
                                     floss->to_content(whole_string.to));
}

// Tests the tooth's edge from its biting end to the depth of the gap. For gap 1, the left edge of
// slot 2 is at x = -50 - 10.5 = -60.5 and runs from y = 12.5 to -2. A missing tooth gives no
// crossing.
bool Character::string_crosses(const GapLine& line) const {
    const Image* tooth = layer_image(line.slot, ToothLayer::tooth);
    if (!tooth) return false;
    const Jaw which = jaw_of_gap(line.gap);
    const double edge_x = tooth->x + static_cast<int>(line.edge) * tooth->width / 2;
    const double biting_y = tooth->y - towards_gum(which) * tooth->height / 2;
    return string_crosses(jaw(which).to_content({edge_x, biting_y}),
                          jaw(which).to_content({edge_x, deepest_point(line.gap).y}));
}

// Without a gap, returns the first one crossed in the order of gap_lines; with one, tells whether
// the floss is in that gap.
std::optional<Gap> Character::floss_in_tooth(std::optional<Gap> gap) const {
    for (const GapLine& line : gap_lines) {
        if (gap && line.gap != gap) continue;
        if (string_crosses(line)) return line.gap;
        // A middle gap has two lines, and holds the floss by the first alone.
        if (gap) break;
    }
    return std::nullopt;
}

// True only for the stroke that takes the scrap out. With to_fall at 3, three crossing strokes
// push it one unit each towards the gum and the fourth removes it.
bool Character::remove_scrap(Gap gap) {
    Scrap& scrap = scraps_[gap];
    if (!scrap.image) return false;
    Image& image = *scrap.image;
    // Its tip counts from where it began: it would give way to beyond the floss's reach.
    const double given_way = std::abs(image.y - floss_gaps[gap].y);
    // A scrap pushed in by 3 units has its tip lengthened by 3, which keeps the tip at its first
    // place.
    const Point root{0, -image.height / 2}, tip{0, image.height / 2 + given_way};
    if (!string_crosses(image.to_content(root), image.to_content(tip))) return false;

    // Ids count from 1 and the emitters from 0. Crumbs fly on the last stroke too.
    emitters_.food.at(scrap.id - 1).get().start_at(to_local(image.to_content()));
    if (scrap.to_fall > 0) {
        --scrap.to_fall;
        image.y += towards_gum(jaw_of_gap(gap));
        return false;
    }
    image.remove();
    --scraps;
    record.scrap[gap].reset();
    return true;
}

bool Character::move_floss_to_closest_point(Gap gap) {
    const Image* tooth = layer_image(floss_gaps[gap].reference, ToothLayer::tooth);
    if (!floss || !tooth) return false;
    const Jaw which = jaw_of_gap(gap);
    const Point goal = jaw(which).to_content(deepest_point(gap));
    // Only the held part of the string counts. Shifting the floss by the distance from this point
    // to the goal lands the point on the goal and keeps the string's angle.
    const Point nearest = GetClosestPoint(floss->to_content(held_string.from),
                                          floss->to_content(held_string.to), goal);
    // Not yet past the middle of the reference tooth, so the floss stays where it is.
    if ((nearest.y - tooth->to_content().y) * towards_gum(which) <= 0) return false;
    floss->set_position(floss->position() + goal - nearest);
    return true;
}

// Each to_front() covers the ones before it, so layers go bottom first and a scrap follows the
// tooth it lies on.
void Character::teeth_over(Slot first, Slot last) {
    for (Slot slot = first; slot <= last; ++slot) {
        for (const ToothLayer layer : layer_draw_order) {
            if (Image* image = layer_image(slot, layer)) image->to_front();
        }
        for (const GapLine& line : gap_lines) {
            const Weak<Image>& scrap = scraps_[line.gap].image;
            if (line.slot == slot && scrap) scrap->to_front();
        }
    }
}

void Character::put_teeth_over(Gap gap) {
    for (const auto [first, last] : teeth_before_gap[gap]) teeth_over(first, last);
}

void Character::arrange_teeth(FlossSide side) {
    const auto [first, last] = teeth_opposite[static_cast<int>(side)];
    teeth_over(first, last);
}

}  // namespace zarvelo
