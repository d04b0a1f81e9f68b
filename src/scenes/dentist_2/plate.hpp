#pragma once

#include "core/lib_object.hpp"

namespace zarvelo {

/// Slides in from the right to catch a pulled tooth, and carries it off.
class Plate : public Object {
public:
    Plate(Group& parent, Core& core);

    void slide_in();
    /// Throws `tooth`, which lies in the plate's own layer, in an arc that peaks at `top`.
    void catch_tooth(Node& tooth, double top);

private:
    void land(Node& tooth);

    Image& dish_;
    Group& teeth_;
    /// A second tooth may come out before the first has landed.
    int awaited_ = 0;
};

}  // namespace zarvelo
