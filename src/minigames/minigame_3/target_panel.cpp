#include "minigames/minigame_3/target_panel.hpp"

#include <fmt/core.h>

#include "core/ui_effects.hpp"
#include "game/lib_ui/look.hpp"
#include "minigames/minigame_3/pictures.hpp"

namespace zarvelo {
namespace {

constexpr double gap = 10;
constexpr Size strip_end{23, 51};

}  // namespace

TargetPanel::TargetPanel(Group& parent, Core& core, const Search::Targets& targets)
    : Object(parent, core) {
    set_position(Screen::centre - Point{0, 160});
    const auto slot_width = [](int kind) { return stock::sweet_size(kind).width + gap; };

    double width = 0;
    for (const int kind : targets) width += slot_width(kind);
    add_strip(width);

    double left = -width / 2;
    for (const int kind : targets) {
        add_slot(kind, left + slot_width(kind) / 2);
        left += slot_width(kind);
    }
}

void TargetPanel::add_strip(double width) {
    const auto [end, height] = strip_end;
    add_image("header_left", *this, {"images/toothpaste/menu_l.png", end, height, -width / 2});
    add_image("header_mid", *this, {"images/toothpaste/menu_m.png", width - end, height});
    add_image("header_right", *this, {"images/toothpaste/menu_r.png", end, height, width / 2});
}

void TargetPanel::add_slot(int kind, double place) {
    const std::size_t number = slots_.size() + 1;
    const Bounds bounds = Bounds::around({place, -1}, stock::sweet_size(kind));
    Image& icon = add_image(fmt::format("top_sweet_{}", number), *this,
                            shop_picture(fmt::format("sweet{}", kind), bounds));
    icon.set_scale(0.75);
    Image& tick = add_image(fmt::format("thick_{}", number), *this,
                            {ui_picture("tick"), 30, 25, icon.x + 10, icon.y + 10});
    tick.visible = false;
    slots_.push_back({kind, icon, tick});
}

bool TargetPanel::tick_off(int kind) {
    const auto slot = std::ranges::find(slots_, kind, &Slot::id);
    if (slot == slots_.end() || std::exchange(slot->found, true)) return false;
    slot->top_sweet.transition = animate(slot->top_sweet).to({.scale = 1}, 250ms);
    ui_effects::pop(placed(slot->thick, {.scale = 0.0001}), 100ms);
    return true;
}

}  // namespace zarvelo
