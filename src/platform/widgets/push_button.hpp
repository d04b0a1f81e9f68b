#pragma once

#include "platform/display/figures.hpp"
#include "platform/display/group.hpp"

namespace zarvelo {

class Text;

struct ButtonImages {
    std::string image;
    /// Empty when the button looks the same while it is pressed.
    std::string pressed_image;
    Size size;
};

/// A button without artwork: a word on a rounded slab.
struct ButtonLabel {
    std::string label;
    Size size{150, 30};
    double font_size = 12;
    std::string font = "system-bold";
    double corner_radius = 5;
};

/// It consumes every touch that begins on it, also while it is disabled.
class PushButton : public Group {
public:
    PushButton(Group& parent, const ButtonImages& look, Callback on_release = {});
    PushButton(Group& parent, const ButtonLabel& look, Callback on_release = {});

    Callback onPress;
    /// For a touch that began on the button and ends on it.
    Callback onRelease;
    bool isEnabled = true;

    /// Does what a tap would, as the back key needs to: nothing while the button is disabled.
    void release();

    /// Of a labelled button.
    void set_label(std::string label);

private:
    PushButton(Group& parent, Callback on_release);

    bool touch(const Touch& touch);
    bool under(const Touch& touch) const;
    void run(const Callback& handler);

    std::function<void(bool pressed)> show_pressed_;
    Text* label_ = nullptr;
    bool held_ = false;
};

}  // namespace zarvelo
