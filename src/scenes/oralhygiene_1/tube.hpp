#pragma once

#include "scenes/frame/draggable.hpp"

namespace zarvelo {

/// The tube for the paste. Its position is that of its open end.
class Tube : public Draggable {
public:
    /// From the call of `fill` until it has swollen.
    static constexpr Millis time_to_fill{3650};

    Tube(Group& parent, TreatmentScene& room);

    /// Whether it has been put to the nozzle. That still counts when it is carried off again.
    bool is_placed() const { return is_placed_; }
    /// What trembles along with the blender.
    Node& shell() const { return empty_; }

    /// Waits for the paste, swells with it and goes back to the table.
    void fill();

private:
    void on_pick_up() override;
    void on_move() override;
    void on_home() override;
    Tween go_to_nozzle();

    Image& empty_;
    Image& full_;
    bool is_placed_ = false;
};

}  // namespace zarvelo
