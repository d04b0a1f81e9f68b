#pragma once

#include "scenes/dentist_2/maze/maze.hpp"
#include "scenes/frame/draggable.hpp"

namespace zarvelo {

class Surgery;

/// Must be led to the germ in one drag. A wall, or letting go, sends it back to the entry.
class Vacuum : public Draggable {
public:
    Vacuum(Group& parent, Surgery& room, const Maze& maze, Callback on_germ);

    /// Stops it where it is, for good.
    void switch_off();

private:
    void on_pick_up() override;
    void follow_finger() override;
    void on_move() override;
    void on_finger_up() override;
    void on_release() override;
    Tween way_home() override;

    void trail_behind_finger();
    void hit_wall(const Maze::Contact& contact);

    Surgery& room_;
    const Maze& maze_;
    Callback on_germ_;
    double start_offset_y_ = 0;
};

}  // namespace zarvelo
