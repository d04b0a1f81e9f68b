#pragma once

#include "core/lib_object.hpp"
#include "minigames/frame/wall.hpp"

namespace zarvelo {

/// The four walls that keep bubbles and bees on the screen, below its buttons.
class BubbleWalls : public Object {
public:
    BubbleWalls(Group& parent, Core& core);

    /// What they enclose during a level.
    const Bounds field;
    Wall& left;
    Wall& right;
    Wall& top;
    Wall& bottom;

    /// Between levels the top wall stands a little higher.
    void lower_top(bool lowered);
    /// The unit vector that points from the field into `node`. Zero when that is no wall.
    Point outwards(const Node& node) const;
    /// Where a growing bubble may be: just clear of the walls.
    Bounds room() const;

private:
    Wall& add_wall(const std::string& key, Point centre, Size size);
};

}  // namespace zarvelo
