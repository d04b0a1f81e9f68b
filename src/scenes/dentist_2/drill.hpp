#pragma once

#include "scenes/dentist_2/maze/maze_popup.hpp"
#include "scenes/frame/tool.hpp"

namespace zarvelo {

/// Opens a tooth that has a hole. The hole itself is mended in the maze.
class Drill : public Tool {
public:
    Drill(Group& parent, Surgery& room);

    /// Open from the end of the drilling until the drill goes home.
    Weak<MazePopup> popup;

private:
    void on_move() override;
    void on_release() override { room.work_sound.stop(); }
    void on_home() override;
    void use(Slot slot);
    void open_maze(Slot slot);
    void leave_maze(Slot slot, bool solved);

    /// Every attempt of one visit meets the same maze.
    const Maze& maze_;
    Emitter& chips_;
    bool filled_a_hole_ = false;
};

}  // namespace zarvelo
