#include "minigames/minigame_1/table.hpp"

#include "minigames/frame/minigame.hpp"
#include "minigames/frame/wall.hpp"
#include "minigames/minigame_1/apple.hpp"
#include "platform/platform.hpp"

namespace zarvelo {
namespace {

constexpr BodyDefinition line_surface{
    .kind = BodyDefinition::Kind::fixed, .bounce = 0.5, .friction = 0.5};
constexpr BodyDefinition wall_surface{.friction = 0.5};
/// No crush of apples can push one through this much.
constexpr double wall_depth = 100;
/// However far a notch lifts the start, a flick has this much room to gather speed.
constexpr double shortest_run_up = 35;

ImageDefinition line_at(double y) {
    return {minigame_picture(1, "line"), 360, 5, Screen::centre.x, y};
}

}  // namespace

AppleTable::AppleTable(Group& parent, Core& core, double inset)
    : Object(parent, core),
      line_top(add_image("line_top", *this, line_at(screen().top() + 60 + inset))),
      line(add_image("line", *this, line_at(screen().bottom() - 80 - inset))),
      start{Screen::centre.x, screen().bottom() - 40 - inset},
      launch_y(std::min(screen().bottom() - 100, start.y - shortest_run_up)),
      line_body_(platform().physics.add_body(line, line_surface)) {
    platform().physics.add_body(line_top, line_surface);

    const double left = screen().left() + 0.5, right = screen().right() - 0.5;
    const double top = screen().top(), bottom = screen().bottom() - 6.5 - inset;
    const double end = bottom + wall_depth;
    add_item("left", add<Wall>(Bounds{left - wall_depth, top, left, end}, wall_surface));
    add_item("right", add<Wall>(Bounds{right, top, right + wall_depth, end}, wall_surface));
    add_item("bottom", add<Wall>(Bounds{left, bottom, right, end}, wall_surface));
}

// A notch can lift the line above the launch height. It must not shut on the shooter then.
void AppleTable::close_line_behind(const Node& shooter) {
    if (shooter.y + Apple::radius < std::min(launch_y, line.y)) line_body_.set_sensor(false);
}

}  // namespace zarvelo
