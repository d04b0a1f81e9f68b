/*
 * Places tools side by side on the table and moves them when they fall, beckon or are refilled.
 * The spots that arrange_tools returns record each position and scale as they were at that moment.
 * A fall runs in the tool's transition, and the hint cancels that transition before it beckons, so
 * a falling tool is stopped where it is.
 */
#include "game/lib_ui/tool_table.hpp"

#include "core/core.hpp"
#include "core/ui_effects.hpp"
#include "core/utils/layout.hpp"

namespace zarvelo {
namespace {

DebugPrinter printer(const Core& core) {
    return {core, "Lib_UI:"};
}

double width_of(const Node& tool) {
    return tool.local_bounds().width() * tool.scale_x;
}

}  // namespace

Image& create_table(Object& game, Group& front) {
    const double floor =
        game.platform().screen.bottom() - utils::get_safe_offset(game.core, Orientation::portrait);
    // With anchor_y 0, y is the table's top edge, so 69 of its 189 units reach below the floor
    // line.
    return game.add_image("table", front,
                          {.image = "images/doctor_office/table.png",
                           .width = 362,
                           .height = 189,
                           .x = Screen::centre.x,
                           .y = floor - 120,
                           .anchor_y = 0});
}

std::vector<ShelfSpot> arrange_tools(const Core& core, const std::vector<Weak<Node>>& tools) {
    if (tools.empty()) return {};
    double total = 0;
    for (const Weak<Node>& tool : tools) total += width_of(*tool);
    printer(core)("Total width of {} tools is {}", tools.size(), total);

    const Screen& screen = core.platform.screen;
    // Each tool gets half a gap on either side. On a screen 360 wide from 0, three tools of 60
    // leave gaps of 60, and with anchors of 0.5 they stand at 60, 180 and 300. Tools wider in
    // total than the screen make the gap negative and overlap.
    const double gap = (screen.width() - total) / static_cast<double>(tools.size());
    std::vector<ShelfSpot> spots;
    double x = screen.left() + gap / 2;
    for (const Weak<Node>& tool : tools) {
        const double reach = tool->anchor_x * width_of(*tool);
        tool->x = x + reach;
        x = tool->x + reach + gap;
        spots.push_back({tool->x, tool->y, tool->scale_x});
    }
    return spots;
}

void drop_off_table(Node& tool, Millis delay, double depth) {
    const double end = tool.platform().screen.bottom() + depth;
    tool.transition = animate(tool).wait(delay).to({.y = end, .alpha = 0}, 500ms, easing::out_sine);
}

void bounce(const Core& core, Node& tool) {
    if (tool.effect.running()) return;
    if (tool.transition.running()) printer(core)("cancel_transition");
    tool.transition.cancel();
    ui_effects::beckon(tool);
}

void replenish(Node& thing) {
    thing.set_scale(0.01);
    ui_effects::bounce(thing, {.times = {0, 200, 100, 50}, .scales = {0.1, 1.1, 0.9, 1}});
}

}  // namespace zarvelo
