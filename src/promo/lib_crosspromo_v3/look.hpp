#pragma once

// What the more-games screen and its button share.

#include <string>
#include <string_view>

#include "platform/geometry.hpp"

namespace zarvelo {
class Node;
struct Core;
struct Touch;
}  // namespace zarvelo

namespace zarvelo::more_games {

/// The path of a file in the resource folder of the more-games screen.
std::string resource(std::string_view file);

/// Gives `button` the touch that begins on it. True when the touch lifts within its bounds.
bool lifts_on(Node& button, const Touch& touch);

/// Where the icons stand, from the top left corner of the scroll view.
struct Grid {
    static constexpr Size icon{96, 130};

    /// The grid is centred on the `screen`, and keeps within `usable_width`.
    Grid(Size screen, double usable_width);

    int columns;
    Size cell;
    double icon_scale;
    Point pitch;
    Point first_centre;

    /// Of an icon, counting from 0.
    Point centre_of(int index) const;
    Point middle_of_first_row() const;
    double left() const { return first_centre.x - cell.width / 2; }
};

/// The grid for this device.
Grid fit_grid(const Core& core);

}  // namespace zarvelo::more_games
