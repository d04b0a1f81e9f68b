#pragma once

// A row of pictures on a board, ticked off one by one: a recipe, or the sweets to find.

#include "core/lib_object.hpp"

namespace zarvelo {

/// Puts the board into `list`, around `x`. `width` is from the middle of one end piece to that of
/// the other.
void add_board(Object& list, double width, double x = 0);

/// The tick for one of the list's pictures, hidden so far.
Image& add_tick(Object& list, int number, const Node& picture);

/// What is added to the result follows the tick's pop.
Tween show_tick(Image& tick);

}  // namespace zarvelo
