/*
 * Follows a touch from press to lift and calls a button's handlers. A shared constructor connects
 * the touches; two others delegate to it and add pictures or a drawn slab. Each leaves a
 * show_pressed_ function, by which touch() changes the look without knowing its kind.
 */
#include "platform/widgets/push_button.hpp"

#include "platform/loop/input.hpp"
#include "platform/text/text.hpp"

namespace zarvelo {
namespace {

constexpr Color slab_color = Color::from_bytes(47, 159, 230);
constexpr Color edge_color = Color::from_bytes(27, 111, 176);
constexpr double edge_width = 1.5;
/// How far the top of the slab sinks under a finger.
constexpr double travel = 2.5;

/// A small finger rolls as it lifts: this near to the button still counts as on it.
constexpr double slack = 8;

}  // namespace

PushButton::PushButton(Group& parent, Callback on_release)
    : Group(parent), onRelease(std::move(on_release)) {
    on_touch = [this](const Touch& event) { return touch(event); };
}

PushButton::PushButton(Group& parent, const ButtonImages& look, Callback on_release)
    : PushButton(parent, std::move(on_release)) {
    auto& face = add<Image>(look.image, look.size);
    // `look` is copied, as the function outlives the constructor's argument. Without a pressed
    // image the face stays as it is.
    show_pressed_ = [&face, look](bool pressed) {
        face.set_image(pressed && !look.pressed_image.empty() ? look.pressed_image : look.image);
    };
}

PushButton::PushButton(Group& parent, const ButtonLabel& look, Callback on_release)
    : PushButton(parent, std::move(on_release)) {
    name = look.label;
    add<Rect>(look.size, edge_color).corner_radius = look.corner_radius;

    auto& top = add<Group>();
    // The slab leaves room to move: at a height of 44 it is 38.5 high, and shifting it by 1.25
    // either way keeps at least 1.5 of the edge in sight.
    const Size size{look.size.width - 2 * edge_width, look.size.height - 2 * edge_width - travel};
    top.add<Rect>(size, slab_color).corner_radius = std::max(look.corner_radius - edge_width, 0.0);
    label_ = &top.add<Text>(look.label, TextStyle{.font = look.font, .size = look.font_size});

    show_pressed_ = [&top](bool pressed) { top.y = (pressed ? travel : -travel) / 2; };
    show_pressed_(false);
}

void PushButton::release() {
    run(onRelease);
}

void PushButton::set_label(std::string label) {
    name = label;
    if (label_) label_->set_text(std::move(label));
}

bool PushButton::touch(const Touch& touch) {
    if (touch.began()) {
        // A disabled button still takes the touch, but does not hold it, so enabling it halfway
        // causes no click.
        held_ = isEnabled;
        take_focus();
        show_pressed_(held_);
        run(onPress);
        return true;
    }
    if (!has_focus()) {
        // The touch began elsewhere, or was taken away.
        show_pressed_(held_ = false);
        return false;
    }
    // Sliding off keeps held_, so a finger that slides back can still click.
    const bool pressed = held_ && isEnabled && under(touch);
    show_pressed_(pressed && touch.moved());
    if (touch.lifted()) held_ = false;
    // Only an ended touch clicks; held_ and the look are settled before the handler runs.
    if (pressed && touch.phase == Touch::Phase::ended) release();
    return true;
}

bool PushButton::under(const Touch& touch) const {
    const Bounds bounds = content_bounds();
    // A button of 100 by 44 accepts a lift within 116 by 60.
    const Size reach{bounds.width() + 2 * slack, bounds.height() + 2 * slack};
    return Bounds::around(bounds.centre(), reach).contains(touch.position);
}

void PushButton::run(const Callback& handler) {
    // A copy, because a handler may replace itself.
    if (isEnabled && alive() && handler) Callback{handler}();
}

}  // namespace zarvelo
