#pragma once

#include "scenes/frame/surgery.hpp"

namespace zarvelo {

/// The second room of oral hygiene: floss, brush, scrape the tongue and rinse.
class OralHygiene2 : public Surgery {
public:
    OralHygiene2(Group& parent, Practice& practice);

private:
    void on_completed() override { patient.close_mouth(); }
};

}  // namespace zarvelo
