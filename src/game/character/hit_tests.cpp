/*
 * Finds the teeth at a point. Three queries return a single slot through first_slot() and differ
 * only in the area they test: a wide circle, a narrow one, or the strip by the gum. get_teeth()
 * gathers every slot in reach instead. Points must be in the coordinates of tooth_position().
 */
#include <cmath>

#include "core/mathlib.hpp"
#include "game/character/character.hpp"

namespace zarvelo {
namespace {

// Where areas overlap, the lowest slot wins.
std::optional<Slot> first_slot(std::predicate<Slot> auto passes) {
    const auto found = std::ranges::find_if(all_slots, passes);
    return found == all_slots.end() ? std::nullopt : std::optional(*found);
}

/// The strip of a tooth along its gum. It slants with the arch, the more the further back.
std::array<Point, 4> gum_side(Slot slot, Point centre) {
    const ToothData& tooth = tooth_slots[slot];
    // 4 for the back teeth (slots 1, 5, 9, 13), down to 1 for the front ones (4, 8, 12, 16).
    const double skew = 4 - (slot - 1) % 4;
    const double gum = towards_gum(jaw_of_slot(slot));
    const double outwards = tooth.flip ? 1 : -1;

    const double outer_x = centre.x + outwards * tooth.width / 2;
    const double inner_x = centre.x - outwards * (tooth.width / 2 - skew);
    const double root_y = centre.y + gum * tooth.height / 2;
    // For slot 1, the strip starts 0.2 * 22 - 4 = 0.4 gumwards of the centre and ends at 11,
    // before the slant.
    const double crown_y = centre.y + gum * (0.2 * tooth.height - skew);
    const double slant = gum * skew;
    return {{{outer_x, root_y - slant},
             {inner_x, root_y + slant},
             {inner_x, crown_y + slant},
             {outer_x, crown_y - slant}}};
}

}  // namespace

std::optional<Slot> Character::get_tooth(Point point) const {
    return first_slot([&](Slot slot) {
        // A tooth 22 high has a radius of 10 here, and of 4.5 in get_center_tooth().
        return pointInCircle(point, tooth_position(slot), tooth_slots[slot].height / 2 - 1);
    });
}

std::optional<Slot> Character::get_center_tooth(Point point) const {
    return first_slot([&](Slot slot) {
        return pointInCircle(point, tooth_position(slot), tooth_slots[slot].height / 4 - 1);
    });
}

std::optional<Slot> Character::get_bottom_tooth(Point point) const {
    return first_slot(
        [&](Slot slot) { return pointInPolygon(gum_side(slot, tooth_position(slot)), point); });
}

std::vector<Slot> Character::get_teeth(Point point) const {
    std::vector<Slot> near;
    for (const Slot slot : all_slots) {
        const Point offset = point - tooth_position(slot);
        // Wide enough for neighbours: by the table's places, the centre of slot 3 also finds slots
        // 2 and 4.
        if (std::abs(offset.x) < 30 && std::abs(offset.y) < 15) near.push_back(slot);
    }
    return near;
}

}  // namespace zarvelo
