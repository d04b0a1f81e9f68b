#pragma once

#include "core/lib_object.hpp"
#include "game/patient.hpp"

namespace zarvelo {

/// A picture of the character's folder, named without its extension.
ImageDefinition character_picture(std::string_view stem, Size size, Point place = {});

/// One layer of a tooth, placed in its jaw.
ImageDefinition tooth_picture(Slot slot, ToothLayer layer);

}  // namespace zarvelo
