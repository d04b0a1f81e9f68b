#pragma once

#include "core/lib_object.hpp"

namespace zarvelo {

/// Dots that go round for as long as something is loading.
class LoadingDots : public Object {
public:
    LoadingDots(Group& parent, Core& core);

    Sprite& sprite;
};

}  // namespace zarvelo
