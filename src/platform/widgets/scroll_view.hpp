#pragma once

#include "platform/display/group.hpp"

namespace zarvelo {

/// A window, centred on its position, onto content that a finger drags up and down or flings. It
/// stops dead at both ends.
class ScrollView : public Group {
public:
    ScrollView(Group& parent, Size size);

    /// What scrolls. Its origin starts at the window's top left corner.
    Group& content;
    /// How far down the content reaches.
    double scroll_height;
    bool locked = false;

    /// How much of the content lies above the window.
    double offset() const;
    /// Scrolls with the rest of a touch that began on something inside.
    void take_touch(const Touch& touch);

private:
    bool touch(const Touch& touch);
    void step();
    void scroll_by(double distance);

    Handle frames_;
    double finger_y_ = 0;
    double last_offset_ = 0;
    /// In points a frame.
    double speed_ = 0;
};

}  // namespace zarvelo
