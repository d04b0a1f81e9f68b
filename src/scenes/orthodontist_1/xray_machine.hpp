#pragma once

#include "core/channel_slot.hpp"
#include "scenes/frame/draggable.hpp"
#include "scenes/frame/surgery.hpp"
#include "scenes/orthodontist_1/beam.hpp"
#include "scenes/orthodontist_1/xray_picture.hpp"

namespace zarvelo {

/// Slides up and down on its arm, and stays where it is left. Switched on and pulled over the
/// mouth, it snaps there until a picture of each row has been taken.
class XrayMachine : public Draggable {
public:
    XrayMachine(Group& parent, PatientRoom& room, XrayPicture& picture);

    ProgressBar& bar;
    /// That of the row whose turn it is.
    Weak<Beam> beam;

    bool switched_on() const { return button_on_.alpha == 1; }
    void beckon() override;
    void leave();

private:
    bool can_pick_up() const override { return enabled_ && !snapped(); }
    void attend(bool on) override;
    void on_pick_up() override;
    void follow_finger() override { slide_to(carried_to().y); }
    void on_move() override { xray_snap(); }
    void on_finger_up() override { let_go(); }

    void arrive();
    void slide_to(double wanted_y);
    void button_touched(const Touch& touch);
    void switch_power(bool on);
    void xray_snap();
    void new_line(Jaw row);
    void take_picture();
    void finish();

    PatientRoom& room_;
    XrayPicture& picture_;
    Group& beams_;
    /// Covers the window while the machine is off, and is its flash.
    Rect& dark_;
    Group& casing_;
    Group& button_;
    Image& button_off_;
    Image& button_on_;
    /// Takes the taps on the window.
    Rect& overlay_;
    ChannelSlot hum_{*this, core};
    bool enabled_ = false;
};

}  // namespace zarvelo
