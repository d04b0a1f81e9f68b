#pragma once

#include "platform/display/figures.hpp"
#include "platform/physics/body.hpp"

namespace zarvelo {

/// An unseen edge of a play field.
class Wall : public Rect {
public:
    /// `surface` gives the bounce and the friction.
    Wall(Group& parent, const Bounds& place, BodyDefinition surface);
};

}  // namespace zarvelo
