/*
 * Builds the X-ray room, making the picture first because the machine is given a reference to it.
 * The next button closes the mouth and sends the machine away, and hints are left to the machine,
 * which knows its own state.
 */
#include "scenes/orthodontist_1/orthodontist_1.hpp"

#include "scenes/orthodontist_1/xray_machine.hpp"

namespace zarvelo {

Orthodontist1::Orthodontist1(Group& parent, Practice& practice)
    : PatientRoom(parent, practice,
                  {.tag = "Orthodontist 1:", .finish_line = "ORTHODONTIST 1 FINISHED"}),
      xray_(add_item("xray", front.add<XrayMachine>(
                                 *this, add_item("screen", front.add<XrayPicture>(patient))))) {
    patient.stop_breathe();
    patient.closing_enabled = false;

    next_button.params.next_scene = "orthodontist_2";
    next_button.params.delay = 1000ms;
    next_button.params.callback = [this] {
        patient.close_mouth();
        xray_.leave();
    };
}

void Orthodontist1::give_hint() {
    xray_.beckon();
}

}  // namespace zarvelo
