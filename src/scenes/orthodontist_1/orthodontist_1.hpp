#pragma once

#include "scenes/frame/surgery.hpp"

namespace zarvelo {

class XrayMachine;

/// The orthodontist's first room: an X-ray of each row of teeth.
class Orthodontist1 : public PatientRoom {
public:
    Orthodontist1(Group& parent, Practice& practice);

private:
    void give_hint() override;
    Millis hint_period(bool restarted) const override { return restarted ? 6000ms : 2000ms; }

    XrayMachine& xray_;
};

}  // namespace zarvelo
