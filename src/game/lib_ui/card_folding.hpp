#pragma once

// How the card of a popup goes away.

#include "core/lib_object.hpp"

namespace zarvelo {

/// Ends whatever moves the card, which is `height` high, and folds it into a strip after `delay`.
Tween fold_card(Group& card, double height, Millis delay = {});

/// Lifts the veil, and folds the card away to nothing.
Tween dismiss_card(Rect& veil, Group& card, double height);

}  // namespace zarvelo
