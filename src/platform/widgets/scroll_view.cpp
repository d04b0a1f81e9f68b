#include "platform/widgets/scroll_view.hpp"

#include <cmath>
#include <numeric>

#include "platform/display/figures.hpp"
#include "platform/platform.hpp"

namespace zarvelo {
namespace {

/// The share of its speed that a fling keeps from one frame to the next.
constexpr double glide = 0.95;
constexpr double slowest = 0.1;

}  // namespace

ScrollView::ScrollView(Group& parent, Size size)
    : Group(parent),
      content(placed(add<Group>(), {.x = -size.width / 2, .y = -size.height / 2})),
      scroll_height(size.height) {
    clip = size;
    on_touch = [this](const Touch& event) { return touch(event); };

    // The gaps in the content can be dragged too.
    Rect& backdrop = add<Rect>(size);
    backdrop.visible = false;
    backdrop.hit_testable = true;
    backdrop.to_back();
}

double ScrollView::offset() const {
    return -clip->height / 2 - content.y;
}

void ScrollView::take_touch(const Touch& touch) {
    platform().input.hand_over(touch, *this);
}

bool ScrollView::touch(const Touch& touch) {
    const double finger_y = to_local(touch.position).y;
    if (touch.began()) {
        take_focus();
        speed_ = 0;
        last_offset_ = offset();
        frames_ = platform().events.listen<Frame>(*this, [this](const Frame&) { step(); });
    } else if (has_focus()) {
        scroll_by(finger_y_ - finger_y);
        if (touch.phase == Touch::Phase::cancelled) frames_.cancel();
    }
    finger_y_ = finger_y;
    return true;
}

void ScrollView::step() {
    if (has_focus()) {
        // Averaged over the last frames, so that a finger that rests before it lifts flings
        // nothing.
        speed_ = std::midpoint(speed_, offset() - last_offset_);
        last_offset_ = offset();
        return;
    }
    speed_ *= glide;
    if (std::abs(speed_) < slowest) return frames_.cancel();
    scroll_by(speed_);
}

void ScrollView::scroll_by(double distance) {
    if (locked) return;
    const double furthest = std::max(scroll_height - clip->height, 0.0);
    content.y = -clip->height / 2 - std::clamp(offset() + distance, 0.0, furthest);
}

}  // namespace zarvelo
