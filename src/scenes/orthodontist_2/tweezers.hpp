#pragma once

#include "scenes/frame/tool.hpp"
#include "scenes/orthodontist_2/bracket_plate.hpp"

namespace zarvelo {

/// Carry one bracket at a time from the plate to a glued tooth.
class Tweezers : public Tool {
public:
    Tweezers(Group& parent, Surgery& room, Tool& glue, BracketPlate& plate);

    Callback on_bracket_set;

    bool loaded() const { return bracket_.alpha == 1; }

private:
    bool can_pick_up() const override { return true; }
    void on_pick_up() override;
    void on_move() override;
    void on_release() override;
    void ask_for_what_is_missing();

    Tool& glue_;
    BracketPlate& plate_;
    Image& bracket_;
};

}  // namespace zarvelo
