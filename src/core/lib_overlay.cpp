#include "core/lib_overlay.hpp"

#include "core/settings.hpp"
#include "platform/display/figures.hpp"
#include "platform/platform.hpp"

namespace zarvelo {

void fit_design_area(Platform& platform, const Settings& settings) {
    Size size{settings.design_game_width, settings.design_game_height};
    if (Screen::content.width > Screen::content.height) std::swap(size.width, size.height);
    const Bounds design = Bounds::around(Screen::centre, size);
    const Bounds actual = platform.screen.actual();
    platform.screen.clamp_origin({design.left, design.top});

    const auto cover = [&platform](const Bounds& area) {
        if (area.width() <= 0 || area.height() <= 0) return;
        platform.stage.content().add<Rect>(area.size(), black).set_position(area.centre());
    };
    cover({actual.left, actual.top, design.left, actual.bottom});
    cover({design.right, actual.top, actual.right, actual.bottom});
    cover({actual.left, actual.top, actual.right, design.top});
    cover({actual.left, design.bottom, actual.right, actual.bottom});
}

}  // namespace zarvelo
