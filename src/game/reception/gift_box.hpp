#pragma once

#include "core/lib_object.hpp"

namespace zarvelo {

class StarCounter;

/// Whether a whole day has passed since the last gift was opened.
bool is_gift_due(const Core& core);

/// The daily present. Its origin is the middle of its right edge.
class GiftBox : public Object {
public:
    static constexpr int stars = 3;

    GiftBox(Group& parent, StarCounter& star_counter);

    /// A touch opens it, once.
    bool enabled = true;
    /// Called as it opens, when a star has popped up in it, and when all of them have gone.
    Callback on_opened, on_star, on_emptied;

private:
    Image& add_part(const std::string& part, double width, double opacity);
    void open();
    void pop_star();

    StarCounter& star_counter_;
    bool opened_ = false;

    Image& box_back_ = add_part("box_back", 60, 1);
    Image& open_back_ = add_part("open_back", 81, 0);
    Image& box_front_ = add_part("box_front", 60, 1);
    Image& lid_ = add_image("lid", *this, {"images/gift/gift_lid.png", 60, 56, -30});
    Image& open_front_ = add_part("open_front", 81, 0);
};

}  // namespace zarvelo
