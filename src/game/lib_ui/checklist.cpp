/*
 * Lays out a checklist's board from three pictures and puts hidden ticks on its items, which
 * `show_tick` later pops up.
 */
#include "game/lib_ui/checklist.hpp"

#include <fmt/core.h>

#include "core/ui_effects.hpp"
#include "game/lib_ui/look.hpp"

namespace zarvelo {

void add_board(Object& list, double width, double x) {
    // The middle is one end piece shorter than `width`, so the edges meet: at 200 it reaches 88.5
    // to each side, where an end centred at 100 begins.
    constexpr double end = 23, height = 51;
    list.add_image("header_mid", list, {"images/toothpaste/menu_m.png", width - end, height, x});
    list.add_image("header_left", list,
                   {"images/toothpaste/menu_l.png", end, height, x - width / 2});
    list.add_image("header_right", list,
                   {"images/toothpaste/menu_r.png", end, height, x + width / 2});
}

Image& add_tick(Object& list, int number, const Node& picture) {
    Image& tick = list.add_image(fmt::format("thick_{}", number), list,
                                 {ui_picture("tick"), 30, 25, picture.x + 10, picture.y + 10});
    tick.visible = false;
    return tick;
}

Tween show_tick(Image& tick) {
    return ui_effects::press(placed(tick, {.scale = 0.0001}));
}

}  // namespace zarvelo
