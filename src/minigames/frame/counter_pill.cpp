/*
 * Draws a pill from two images with a number on it; until the first `update` the text is empty and
 * `value` gives 0.
 */
#include "minigames/frame/counter_pill.hpp"

#include "game/lib_ui/look.hpp"

namespace zarvelo {

CounterPill::CounterPill(Group& parent, Core& core, Point place)
    : Object(parent, core), moves_(add_item("moves", add<Text>("", rounded_text(16.5)))) {
    set_position(place);
    // The anchors make the two halves meet at x = 0.
    add_image("left", *this, {ui_picture("nostar_left"), 36, 32}).anchor_x = 1;
    add_image("right", *this, {ui_picture("nostar_right"), 22, 32}).anchor_x = 0;
    moves_.set_position({5, -1});
    // The text was added before the images, which would otherwise cover it.
    moves_.to_front();
}

void CounterPill::set_icon(std::string_view image, Size size) {
    add_item("icon", add<Image>(image, size)).set({.x = -11, .y = -0.5, .anchor_x = 1});
}

void CounterPill::update(int count) {
    value_ = count;
    moves_.set_text(std::to_string(count));
}

}  // namespace zarvelo
