#pragma once

namespace zarvelo {

class Group;
struct Practice;

/// For debug builds: a column of buttons, each of which goes straight to a room or mini-game with a
/// new patient of its case.
void add_scene_shortcuts(Group& parent, Practice& practice);

}  // namespace zarvelo
