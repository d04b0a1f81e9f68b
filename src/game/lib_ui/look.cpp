/*
 * Gives popups and other scene furniture their shared picture paths, lettering, veil and opening
 * effect.
 */
#include "game/lib_ui/look.hpp"

#include "core/core.hpp"
#include "core/ui_effects.hpp"

namespace zarvelo {

std::string ui_picture(std::string_view name) {
    return fmt::format("images/ui/{}.png", name);
}

std::string popup_picture(std::string_view name) {
    return fmt::format("images/popups/minigame/{}.png", name);
}

TextStyle rounded_text(double size, Color color) {
    return {.font = "RifficFree-Bold", .size = size, .color = color};
}

Rect& add_veil(Group& parent) {
    Rect& veil = placed(add_touch_blocker(parent), {.x = 0, .y = 0});
    // Popups fade the veil's `alpha` up to 1; the colour's own 0.5 still lets the scene show
    // through.
    veil.color = {0, 0.2, 0.4, 0.5};
    return veil;
}

Tween pop_up_card(Object& popup, Group& card) {
    popup.timers["sound"] =
        popup.after(200ms, [&popup] { popup.core.sounds.play_sound("popup_menu"); });
    // Shrunk to almost nothing first, so the pop begins from there.
    return ui_effects::pop(placed(card, {.scale = 0.01}), 200ms);
}

}  // namespace zarvelo
