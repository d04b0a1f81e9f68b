#pragma once

#include "scenes/frame/surgery.hpp"

namespace zarvelo {

class Drill;
class Ejector;

/// The dentist's second room, with a tool for each problem of the sleeping patient.
class Dentist2 : public Surgery {
public:
    Dentist2(Group& parent, Practice& practice);

    bool check_game_completed() override;
    bool onBackButtonPressed() override;

private:
    void lay_out_tools();
    void give_hint() override;
    void on_completed() override;

    Ejector& ejector_;
    Weak<Drill> drill_;
    /// The patient has woken, and closes the mouth as soon as the ejector is out of it.
    bool smile_owed_ = false;
};

}  // namespace zarvelo
