#pragma once

#include "scenes/frame/draggable.hpp"

namespace zarvelo {

class Orthodontist3;

/// One colour of rubber band on the table. A tap selects it; a drag carries it to a tooth.
class Rubber : public Draggable {
public:
    static constexpr double diameter = 25;

    Rubber(Group& parent, Orthodontist3& room, int id, Point home);

    /// The colour, from 1 to 10.
    const int id;

    /// Its hop in the wave that runs over the table.
    void beckon() override;
    void leave(Millis delay);

private:
    bool can_pick_up() const override { return !moved_; }
    void on_pick_up() override;
    void follow_finger() override;
    void on_finger_up() override;
    Tween way_home() override;
    void on_home() override { moved_ = false; }

    bool selected() const;
    void drop();

    Orthodontist3& room_;
    /// From the start of a drag until it is home again.
    bool moved_ = false;
};

}  // namespace zarvelo
