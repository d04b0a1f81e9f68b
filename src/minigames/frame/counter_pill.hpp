#pragma once

#include "core/lib_object.hpp"

namespace zarvelo {

class Text;

/// Shows what a mini-game has left to give: shots, bubbles or seconds.
class CounterPill : public Object {
public:
    CounterPill(Group& parent, Core& core, Point place);

    void set_icon(std::string_view image, Size size = {21, 21});
    void update(int count);
    int value() const { return value_; }

private:
    Text& moves_;
    int value_ = 0;
};

}  // namespace zarvelo
