#pragma once

#include "scenes/dentist_2/plate.hpp"
#include "scenes/frame/tool.hpp"

namespace zarvelo {

/// Clamps a black tooth, works it loose, and drops it on the plate.
class Tongs : public Tool {
public:
    Tongs(Group& parent, Surgery& room);

    bool holds_tooth() const { return hold_.has_value(); }

private:
    struct Hold {
        Slot slot;
        Group& tooth;
        /// Where and when the tongs closed.
        Point place;
        Millis time;
        /// The tugs that are left. The tooth comes out with the last but one.
        int to_pull;
    };

    void on_pick_up() override;
    void follow_finger() override;
    void on_move() override;
    void on_release() override;

    bool stuck() const { return transition.running() || (hold_ && hold_->to_pull > 0); }
    void reach_for(Slot slot);
    void clamp(Slot slot);
    Group& copy_tooth(Slot slot);
    void tug();
    void drop_tooth();
    void open_jaws(double degrees, Millis time, Easing easing);

    Image& left_;
    Image& right_;
    Plate& plate_;
    std::optional<Hold> hold_;
};

}  // namespace zarvelo
