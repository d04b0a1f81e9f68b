#pragma once

#include "core/channel_slot.hpp"
#include "scenes/frame/surgery.hpp"

namespace zarvelo {

/// The second room of oral hygiene: floss, brush, scrape the tongue and rinse.
class OralHygiene2 : public Surgery {
public:
    OralHygiene2(Group& parent, Practice& practice);

private:
    void on_completed() override { patient.close_mouth(); }

    /// The brush and the scraper are never heard together.
    ChannelSlot loop_channel_{*this, core};
};

}  // namespace zarvelo
