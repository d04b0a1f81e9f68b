/*
 * Works out where the icons of the more-games screen stand, and supplies resource paths and a tap
 * test. `fit_grid` takes the narrowest of three widths, and the constructor of `Grid` derives the
 * cells from it, from which the centres follow.
 */
#include "promo/lib_crosspromo_v3/look.hpp"

#include "core/core.hpp"
#include "core/utils/layout.hpp"

namespace zarvelo::more_games {

std::string resource(std::string_view file) {
    return std::string("cross_v3/").append(file);
}

bool lifts_on(Node& button, const Touch& touch) {
    if (touch.began()) button.take_focus();
    return touch.lifted() && button.content_bounds().contains(touch.position);
}

Grid::Grid(Size screen, double usable_width) : columns(screen.height > screen.width ? 4 : 6) {
    constexpr Point gap{15, 10};
    constexpr double side_margin = 10, header_height = 60;

    // Each column carries half a gap on either side. A usable width of 320 in 4 columns gives (320
    // - 60 - 20) / 4 = 60, so icons shrink to 60 / 96 = 0.625.
    const double width = (usable_width - columns * gap.x - 2 * side_margin) / columns;
    cell = {width, width * icon.height / icon.width};
    icon_scale = std::min(1.0, width / icon.width);
    pitch = Point{cell.width, cell.height} + gap;
    first_centre =
        pitch / 2 + Point{side_margin + (screen.width - usable_width) / 2, header_height};
}

Point Grid::centre_of(int index) const {
    const int column = index % columns, row = index / columns;
    return first_centre + Point{column * pitch.x, row * pitch.y};
}

Point Grid::middle_of_first_row() const {
    return (centre_of(0) + centre_of(columns - 1)) / 2;
}

Grid fit_grid(const Core& core) {
    const Screen& screen = core.platform.screen;
    return {screen.size(),
            std::min({screen.safe().width(), screen.width(), utils::get_safe_width(core)})};
}

}  // namespace zarvelo::more_games
