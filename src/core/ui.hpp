#pragma once

#include "platform/display/group.hpp"
#include "platform/text/text.hpp"

namespace zarvelo::ui {

struct ButtonEvent {
    enum class Phase { press, release };
    Phase phase;
    std::string id;
};

struct ButtonParams {
    std::string defaultSrc;
    Size defaultSize;
    /// Shown in its place while a finger is on the button.
    std::string overSrc;
    std::optional<Size> overSize;

    std::string text;
    double size = 20;
    std::string font = system_font_bold;
    Color textColor = white;
    /// How far the label lies below the centre.
    double offset = 0;
    bool outline = true;

    /// Each answers true to consume the touch. A release is a touch that ends on the button.
    std::function<bool(const Touch&)> onPress, onRelease;
    /// Takes the place of both.
    std::function<bool(const ButtonEvent&)> onEvent;
    /// Without it, the button goes deaf after its first `onRelease`.
    bool multiClick = false;

    double x = 0, y = 0;
    std::string id;
};

/// An image that can be pressed, with an outlined label if it has a text.
class Button : public Group {
public:
    Button(Group& parent, ButtonParams params);

    void setText(const std::string& text);

private:
    bool touched(const Touch& touch);
    bool press(const Touch& touch);
    bool release(const Touch& touch);
    void show_pressed(bool pressed);

    ButtonParams params_;
    Image& default_ = add<Image>(params_.defaultSrc, params_.defaultSize);
    Weak<Image> over_;
    Weak<Group> label_;
};

struct LabelParams {
    /// The text hangs from the top edge of this box.
    Bounds bounds = Bounds::around({}, {});
    std::string text;
    double size = 20;
    std::string font = system_font_bold;
    Color textColor = white;
    Align align = Align::centre;
};

/// A text that stays aligned in its box when it changes.
class Label : public Group {
public:
    Label(Group& parent, const LabelParams& params);

    void setText(std::string text) { text_.set_text(std::move(text)); }
    void setTextColor(Color color) { text_.color = color; }

private:
    Text& text_;
};

}  // namespace zarvelo::ui
