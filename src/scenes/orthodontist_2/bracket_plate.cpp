/*
 * Lays three brackets on a dish and tells whether the tweezers' tip is on one of them. A taken
 * bracket is replenished in place, so the list keeps its three entries.
 */
#include "scenes/orthodontist_2/bracket_plate.hpp"

#include <fmt/core.h>

#include "core/mathlib.hpp"
#include "game/lib_ui/tool_table.hpp"

namespace zarvelo {

BracketPlate::BracketPlate(Group& parent, Core& core, Point place) : Object(parent, core) {
    set_position(place);
    add_image("dish", *this, {"images/doctor_office/plate.png", 131, 75});
    for (const Point spot : {Point{-20, 8}, Point{20, 8}, Point{0, -15}}) {
        const std::string key = fmt::format("bracket_{}", brackets_.size() + 1);
        brackets_.push_back(
            &add_image(key, *this, {"images/orthodontist/bracket.png", 25, 25, spot.x, spot.y}));
    }
}

bool BracketPlate::take_bracket(Point tip) {
    const auto taken = std::ranges::find_if(brackets_, [tip](const Image* bracket) {
        // The circle has a radius of 12.5, and the nearest two spots are about 30 apart, so at
        // their normal size a tip can lie on just one bracket.
        return pointInCircle(tip, bracket->to_content(), bracket->height / 2);
    });
    if (taken == brackets_.end()) return false;
    replenish(**taken);
    return true;
}

void BracketPlate::beckon() {
    bounce(core, *brackets_.at(random().between(0, 2)));
}

}  // namespace zarvelo
