#pragma once

#include "core/lib_object.hpp"

namespace zarvelo {

struct Practice;

/// The dentist's ceiling lamp. Its switch sets `lamp_on`, and lets the touch pass.
class Lamp : public Object {
public:
    Lamp(Group& parent, Practice& practice);

private:
    void show_state();

    Practice& practice_;
    Image& stick_;
    Image& light_;
    Image& shade_;
    Group& button_ = add_group("light_switch");
    Image& off_;
    Image& on_;
};

}  // namespace zarvelo
