#pragma once

#include "platform/display/group.hpp"
#include "platform/text/text.hpp"

namespace zarvelo {

class Toggle;

/// How a toggle looks in one state: the image if it has a size, else the text if there is one, else
/// the image at its own size.
struct ToggleView {
    std::string image;
    std::optional<Size> size;
    std::optional<std::string> text;
    /// The off text has the colour of the on text, and that is white, unless they say otherwise.
    std::optional<Color> textColor;
};

struct ToggleParams {
    bool state = true;
    ToggleView on, off;
    std::string font = system_font;
    double textSize = TextStyle{}.size;
    /// The point of each view that sits at the toggle's origin.
    Point referencePoint = reference_point::top_left;
    /// Called with the state already changed.
    std::function<void(Toggle&)> callback;
};

/// An on/off switch: two views that swap as soon as a finger comes down on them.
class Toggle : public Group {
public:
    Toggle(Group& parent, ToggleParams params);

    bool state() const { return on_.visible; }
    /// Calls the callback only with `fire`.
    void setState(bool state, bool fire = false);

private:
    Figure& add_view(const ToggleView& view);
    Group& add_touch_area();

    ToggleParams params_;
    Figure& on_ = add_view(params_.on);
    Figure& off_ = add_view(params_.off);
};

}  // namespace zarvelo
