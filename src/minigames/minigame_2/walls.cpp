/*
 * Builds four walls around the playing field and answers questions about them. Each wall's centre
 * lies half its thickness outside the field, so the inner faces sit on the field's edges.
 */
#include "minigames/minigame_2/walls.hpp"

namespace zarvelo {
namespace {

constexpr Point centre = Screen::centre;
constexpr double depth = 50, top_depth = 120;

}  // namespace

BubbleWalls::BubbleWalls(Group& parent, Core& core)
    : Object(parent, core),
      field{screen().left(), screen().top() + 60, screen().right(), screen().bottom() - 7},
      left(add_wall("left", {field.left - depth / 2, centre.y}, {depth, screen().height() + 100})),
      right(add_wall("right", {field.right + depth / 2, centre.y}, left.size())),
      top(add_wall("top", {centre.x, screen().top()}, {screen().width() + 100, top_depth})),
      bottom(add_wall("bottom", {centre.x, field.bottom + depth / 2}, {top.width, depth})) {
    // Slightly askew, so that nothing bounces to and fro on one line for ever.
    left.rotation = right.rotation = -0.1;
}

Wall& BubbleWalls::add_wall(const std::string& key, Point centre, Size size) {
    return add_item(key, add<Wall>(Bounds::around(centre, size), BodyDefinition{.bounce = 0.1}));
}

void BubbleWalls::lower_top(bool lowered) {
    // With the field's top at 60, the centre goes to 0 when lowered and to -5 when raised.
    top.y = field.top - top_depth / 2 - (lowered ? 0 : 5);
}

Point BubbleWalls::outwards(const Node& node) const {
    if (&node == &left) return {-1, 0};
    if (&node == &right) return {1, 0};
    if (&node == &top) return {0, -1};
    if (&node == &bottom) return {0, 1};
    // A zero vector means that the node is none of the four walls.
    return {};
}

Bounds BubbleWalls::room() const {
    // Measured from the field and not from the top wall, so lower_top() does not change it.
    return {field.left + 3, field.top + 3, field.right - 3, field.bottom - 2};
}

}  // namespace zarvelo
