/*
 * Builds a switch from two views and shows one at a time. The state is not stored apart: it is the
 * visibility of the on view, which setState changes. A touch flips it through setState with the
 * callback enabled.
 */
#include "core/toggle.hpp"

#include <stdexcept>

#include "platform/loop/input.hpp"

namespace zarvelo {
namespace {

bool is_text(const ToggleView& view) {
    return view.text && !view.size;
}

}  // namespace

Toggle::Toggle(Group& parent, ToggleParams params) : Group(parent), params_(std::move(params)) {
    // Both views exist by now, because their member initializers have built them from params_,
    // which must stay declared above them. No callback fires for the initial state.
    setState(params_.state);
    Group& touchable = is_text(params_.on) ? add_touch_area() : *this;
    touchable.on_finger_down([this] { setState(!state(), true); });
}

void Toggle::setState(bool state, bool fire) {
    on_.visible = state;
    off_.visible = !state;
    if (fire && params_.callback) params_.callback(*this);
}

Figure& Toggle::add_view(const ToggleView& view) {
    // A size alone is not enough: without text there must be an image name.
    if (view.image.empty() && !view.text) {
        throw std::invalid_argument("You must supply parameters to make a new Toggle");
    }
    const TextStyle style{.font = params_.font,
                          .size = params_.textSize,
                          .color = view.textColor.value_or(params_.on.textColor.value_or(white))};
    Figure& figure = is_text(view) ? static_cast<Figure&>(add<Text>(*view.text, style))
                                   : add<Image>(view.image, view.size);
    figure.set_reference_point(params_.referencePoint);
    return figure;
}

// A line of text is much taller than its letters, and a short word is a narrow target.
Group& Toggle::add_touch_area() {
    auto& area = add<Group>();
    for (const Figure* view : {&on_, &off_}) {
        // Both views count, whichever is showing. Two texts of 40 by 20 give rectangles of 50 by
        // 12, moved down by 2.4.
        const Size size{view->width * 1.25, view->height * 0.6};
        area.add<Rect>(size, Color{.a = 0}).set_reference_point(params_.referencePoint);
    }
    area.y = area.local_bounds().height() * 0.2;
    return area;
}

}  // namespace zarvelo
