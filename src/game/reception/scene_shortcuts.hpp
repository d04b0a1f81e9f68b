#pragma once

#include <string_view>

namespace zarvelo {

class Group;
struct Practice;

/// Draws a patient with whom `scene` can be played, if it is a room or mini-game.
void bring_patient(Practice& practice, std::string_view scene);

/// For debug builds: a column of buttons, each of which goes straight to a room or mini-game with a
/// new patient of its case.
void add_scene_shortcuts(Group& parent, Practice& practice);

}  // namespace zarvelo
