/*
 * Turns a stretch of the field into an invisible, fixed obstacle, whatever kind of body `surface`
 * asks for.
 */
#include "minigames/frame/wall.hpp"

#include "platform/platform.hpp"

namespace zarvelo {

Wall::Wall(Group& parent, const Bounds& place, BodyDefinition surface)
    : Rect(parent, place.size()) {
    set_position(place.centre());
    visible = false;
    surface.kind = BodyDefinition::Kind::fixed;
    platform().physics.add_body(*this, surface);
}

}  // namespace zarvelo
