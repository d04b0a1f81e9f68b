#pragma once

#include "platform/display/node.hpp"

namespace zarvelo {

/// Asks the patient in the chair to look at something, or without a target to look ahead again.
struct SetEyesTarget {
    Weak<Node> target;
};

}  // namespace zarvelo
