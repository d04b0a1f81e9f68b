#pragma once

#include "core/lib_object.hpp"
#include "minigames/frame/minigame.hpp"

namespace zarvelo {

/// The sweet shop's picture of that name, covering `place`.
inline ImageDefinition shop_picture(std::string_view name, const Bounds& place) {
    return {minigame_picture(3, name), place.width(), place.height(), place.centre().x,
            place.centre().y};
}

}  // namespace zarvelo
