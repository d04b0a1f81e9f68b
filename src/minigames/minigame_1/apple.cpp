/*
 * Joins a picture, a round physics body and a shadow. The shadow lives in a group of its own and
 * would not follow the apple, so a listener copies place, scale and opacity to it each frame.
 */
#include "minigames/minigame_1/apple.hpp"

#include "core/core.hpp"
#include "core/mathlib.hpp"
#include "minigames/frame/minigame.hpp"

namespace zarvelo {
namespace {

std::string apple_picture(int color) {
    return minigame_picture(1, fmt::format("item_apple{}", color));
}

}  // namespace

Apple::Apple(Group& parent, Core& core, Group& shadows, Point place, int color)
    : Apple(parent, core, shadows, place, color, {.bounce = 0.7, .friction = 1}) {}

Apple::Apple(Group& parent, Core& core, Group& shadows, Point place, int color,
             BodyDefinition material)
    : Object(parent, core),
      color_(color),
      image_(add_image("image", *this, {apple_picture(color), 47, 47})),
      shadow_(add_image("shadow", shadows, {minigame_picture(1, "item_apple_shadow"), 47, 47})) {
    set({.x = place.x, .y = place.y, .scale = 0.9, .alpha = 0});
    transition = animate(*this).to({.alpha = 1}, 500ms);

    // Radius and damping overwrite what `material` brings, so kinds of apple differ only in the
    // rest, such as bounce. The damping slows a struck apple, and Minigame1 waits for that before
    // the next shot.
    material.radius = radius;
    material.linear_damping = 2;
    material.angular_damping = 1.5;
    body = platform().physics.add_body(*this, material);

    update_shadow();
    listen<Frame>([this](const Frame&) { update_shadow(); });
}

void Apple::recolor(int color) {
    color_ = color;
    image_.set_image(apple_picture(color));
}

double Apple::speed() const {
    return lengthOf({}, body.velocity());
}

void Apple::update_shadow() {
    shadow_.set({.x = x, .y = y + 5, .scale = scale_x, .alpha = alpha});
}

}  // namespace zarvelo
