/*
 * Lays out the wanted sweets in a row on a board and ticks them off as they are found.
 */
#include "minigames/minigame_3/target_panel.hpp"

#include <fmt/core.h>

#include "game/lib_ui/checklist.hpp"
#include "minigames/minigame_3/pictures.hpp"

namespace zarvelo {
namespace {

constexpr double gap = 10;

}  // namespace

TargetPanel::TargetPanel(Group& parent, Core& core, const Search::Targets& targets)
    : Object(parent, core) {
    set_position(Screen::centre - Point{0, 160});
    const auto slot_width = [](int kind) { return stock::sweet_size(kind).width + gap; };

    double width = 0;
    for (const int kind : targets) width += slot_width(kind);
    add_board(*this, width);

    // The row is centred on 0. With a width of 200 and a first sweet 50 wide, its slot runs from
    // -100 to -40 and the icon sits at -70.
    double left = -width / 2;
    for (const int kind : targets) {
        add_slot(kind, left + slot_width(kind) / 2);
        left += slot_width(kind);
    }
}

void TargetPanel::add_slot(int kind, double place) {
    const int number = static_cast<int>(slots_.size()) + 1;
    const Bounds bounds = Bounds::around({place, -1}, stock::sweet_size(kind));
    Image& icon = add_image(fmt::format("top_sweet_{}", number), *this,
                            shop_picture(fmt::format("sweet{}", kind), bounds));
    // The slot was measured for the full size, which leaves room for the icon to grow when it is
    // ticked off.
    icon.set_scale(0.75);
    slots_.push_back({kind, icon, add_tick(*this, number, icon)});
}

bool TargetPanel::tick_off(int kind) {
    const auto slot = std::ranges::find(slots_, kind, &Slot::id);
    // The exchange marks the slot in the same step, so only the first call for a kind returns
    // true.
    if (slot == slots_.end() || std::exchange(slot->found, true)) return false;
    slot->top_sweet.transition = animate(slot->top_sweet).to({.scale = 1}, 250ms);
    show_tick(slot->thick);
    return true;
}

}  // namespace zarvelo
