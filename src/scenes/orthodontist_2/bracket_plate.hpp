#pragma once

#include "core/lib_object.hpp"

namespace zarvelo {

/// A plate of three brackets, which never runs out.
class BracketPlate : public Object {
public:
    BracketPlate(Group& parent, Core& core, Point place);

    /// Whether a bracket lies at `tip`, in content coordinates. If so, a new one pops up there.
    bool take_bracket(Point tip);
    /// Makes one of the brackets ask to be taken.
    void beckon();

private:
    std::vector<Image*> brackets_;
};

}  // namespace zarvelo
