/*
 * Builds a pressable picture and a plain aligned text out of child nodes. One handler takes the
 * button's touches: the start of a touch takes the focus and reports a press, later phases count
 * only while the focus is held, and an end inside the bounds reports a release. The picture that
 * is shown follows the same path.
 */
#include "core/ui.hpp"

#include "platform/loop/input.hpp"

namespace zarvelo::ui {
namespace {

constexpr Point shadow_offset{3, 2};
constexpr Point outline_offsets[] = {{1, 1},   {1, 0},  {1, -1}, {0, -1},
                                     {-1, -1}, {-1, 0}, {-1, 1}, {0, 1}};

}  // namespace

Button::Button(Group& parent, ButtonParams params) : Group(parent), params_(std::move(params)) {
    set_position({params_.x, params_.y});
    if (!params_.overSrc.empty()) over_ = add<Image>(params_.overSrc, params_.overSize);
    show_pressed(false);
    if (!params_.text.empty()) setText(params_.text);
    on_touch = [this](const Touch& touch) { return touched(touch); };
}

void Button::setText(const std::string& text) {
    if (label_) label_->remove();
    auto& label = placed(add<Group>(), {.y = params_.offset});
    label_ = label;

    const auto write = [&](Point place, Color color) {
        // The text is set at twice its size and shown at half scale, so a size of 20 is drawn at
        // 40 and still appears as 20.
        const TextStyle style{.font = params_.font, .size = params_.size * 2, .color = color};
        label.add<Text>(text, style).set({.x = place.x, .y = place.y, .scale = 0.5});
    };
    write(shadow_offset, black);
    if (params_.outline) {
        for (const Point place : outline_offsets) write(place, black);
    }
    write({}, params_.textColor);
}

bool Button::touched(const Touch& touch) {
    if (touch.began()) return press(touch);
    if (!has_focus()) return true;

    const bool inside = content_bounds().contains(touch.position);
    // Sliding off the button brings back the default picture, and sliding on again shows the
    // pressed one. An ended touch has not `moved`, so it restores the default as well.
    show_pressed(touch.moved() && inside);
    return touch.phase == Touch::Phase::ended && inside ? release(touch) : true;
}

bool Button::press(const Touch& touch) {
    show_pressed(true);
    take_focus();
    if (params_.onEvent) return params_.onEvent({ButtonEvent::Phase::press, params_.id});
    return !params_.onPress || params_.onPress(touch);
}

bool Button::release(const Touch& touch) {
    if (params_.onEvent) return params_.onEvent({ButtonEvent::Phase::release, params_.id});
    if (!params_.onRelease) return true;
    // Reached only without `onEvent`, so `multiClick` has no effect on a button that uses events.
    if (!params_.multiClick) on_touch = nullptr;
    return params_.onRelease(touch);
}

void Button::show_pressed(bool pressed) {
    if (!over_) return;
    default_.visible = !pressed;
    over_->visible = pressed;
}

Label::Label(Group& parent, const LabelParams& params)
    : Group(parent),
      text_(add<Text>(params.text, TextStyle{params.font, params.size, params.textColor})) {
    const double across = fraction_left_of(params.align);
    text_.set_reference_point({across, 0});
    text_.set_position(params.bounds.at(across, 0));
}

}  // namespace zarvelo::ui
