#pragma once

#include "core/channel_slot.hpp"
#include "scenes/frame/tool.hpp"

namespace zarvelo {

/// Hangs in the corner of the mouth and keeps it dry, until it is pulled out again.
class Ejector : public Tool {
public:
    Ejector(Group& parent, Surgery& room);

    bool in_mouth() const { return patient.ejector; }
    /// Switches it off and takes it out, when the patient leaves.
    void put_away();

    /// Without the hose, which needs no room on the table.
    Bounds local_bounds() const override { return body.to_parent() * tube_.bounds_in_parent(); }

private:
    void on_pick_up() override;
    void on_move() override;
    void on_finger_up() override;
    void on_release() override;

    bool over_mouth() const;
    void start_sucking();
    void leave_mouth();

    /// The whole tube, over a picture of what shows of it in the mouth.
    Image& tube_;
    ChannelSlot hum_{*this, core};
    ChannelSlot suction_{*this, core};
};

}  // namespace zarvelo
