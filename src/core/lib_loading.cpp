#include "core/lib_loading.hpp"

#include "core/debug_printer.hpp"

namespace zarvelo {
namespace {

SpriteSheet dots_sheet() {
    constexpr int frames = 18;
    return {
        .size = {206, 934},
        .frames = SpriteSheet::grid(Bounds::from_corner({2, 2}, {100, 100}), {104, 104}, 2, frames),
        .sequences = {{.name = "loading", .count = frames, .time = 720ms}}};
}

}  // namespace

LoadingDots::LoadingDots(Group& parent, Core& core)
    : Object(parent, core),
      sprite(add_item("sprite", add<Sprite>("cross_v3/loading.png", dots_sheet()))) {
    DebugPrinter{core, "LIB_LOADING"}("new_loading_dots");
    sprite.play();
}

}  // namespace zarvelo
