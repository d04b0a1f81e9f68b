#pragma once

// Which way round the floss is held: its handle points away from the middle of the mouth.

#include "game/character/character.hpp"

namespace zarvelo {

struct FlossPose {
    double scale_x, scale_y, rotation;
};

FlossPose pose_of(FlossSide side);
bool may_enter(FlossSide side, Gap gap);
/// The side for floss whose string is at `place`, measured from the patient's position. Between
/// the jaws and along the middle it keeps its `present` one, so that it does not flutter.
FlossSide side_at(Point place, FlossSide present);

}  // namespace zarvelo
