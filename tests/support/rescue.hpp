#pragma once

// What a parent does who is handed the game in any state at all, by touches alone.

#include "support/player.hpp"

namespace zarvelo {

/// Does whatever work is left in the treatment room, and stops short of the next button.
void finish_room(Player& player);
/// Closes whatever is open and leaves the scene, until a patient waits at the desk.
void return_to_reception(Player& player);

}  // namespace zarvelo
