#pragma once

#include "scenes/frame/tool.hpp"

namespace zarvelo {

/// Slips between two teeth and works the scrap of food there loose.
///
/// Its picture has the poses and the turns between them; the body stays upright.
class Floss : public Tool {
public:
    Floss(Group& parent, Surgery& room);

    FlossSide side() const { return side_; }
    /// The gap that it is in.
    std::optional<Gap> gap() const { return gap_; }

private:
    void take_up() override;
    void on_lift(int step) override;
    void on_move() override;
    void on_release() override;
    Tween way_home() override;

    bool turning() const { return picture_.transition.running(); }
    void choose_side();
    void turn_to(FlossSide side);
    void enter(Gap gap);
    bool stays_in(Gap gap);
    void work(Gap gap);
    void leave_gap();
    Tween swing_back();
    Tween turn_over();

    Image& picture_;
    FlossSide side_ = FlossSide::lower_left;
    std::optional<Gap> gap_;
};

}  // namespace zarvelo
