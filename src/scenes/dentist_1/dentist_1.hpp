#pragma once

#include "scenes/frame/surgery.hpp"

namespace zarvelo {

/// The dentist's first room: fresh breath, brushed teeth, and off to sleep.
class Dentist1 : public Surgery {
public:
    Dentist1(Group& parent, Practice& practice);
};

}  // namespace zarvelo
