#include "game/lib_ui/look.hpp"

#include "core/core.hpp"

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
    veil.color = {0, 0.2, 0.4, 0.5};
    return veil;
}

void catch_back_key(const Node& owner, Core& core, Callback action) {
    if (!action) action = [] {};
    core.platform.events.listen<Key>(owner, [&core, action = std::move(action)](const Key& key) {
        return !core.KEY_EVENT_BLOCKED && answer_back_key(core.platform.device, key, action);
    });
}

}  // namespace zarvelo
