#pragma once

#include "core/lib_object.hpp"
#include "platform/physics/body.hpp"

namespace zarvelo {

/// An apple on the table, and its shadow. It fades in.
class Apple : public Object {
public:
    static constexpr double radius = 20.7;

    /// `color` is from 1 to 3.
    Apple(Group& parent, Core& core, Group& shadows, Point place, int color);

    Body body;
    /// The edge of the table that it last knocked against.
    Weak<Node> coliding_with;

    int color() const { return color_; }
    void recolor(int color);
    double speed() const;

protected:
    /// `material` gives what sets this kind of apple apart.
    Apple(Group& parent, Core& core, Group& shadows, Point place, int color,
          BodyDefinition material);

private:
    void update_shadow();

    int color_;
    Image& image_;
    Image& shadow_;
};

}  // namespace zarvelo
