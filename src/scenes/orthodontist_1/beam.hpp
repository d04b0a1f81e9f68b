#pragma once

#include "core/lib_object.hpp"

namespace zarvelo {

/// A line of light that sweeps up and down across a mark, which lies at its origin.
class Beam : public Object {
public:
    /// It fades in, and then sweeps by itself.
    Beam(Group& parent, Core& core, double row_y);

    Rect& mark;
    Image& line;

    /// From its first sweep until it is caught, the pauses after misses included.
    bool sweeping() const { return sweeping_; }
    /// Tries to catch the line on the mark. After a miss it fades, and starts again from the top.
    bool is_line_centered();

private:
    void sweep();

    bool sweeping_ = false;
};

}  // namespace zarvelo
