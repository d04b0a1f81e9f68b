#pragma once

#include "core/channel_slot.hpp"
#include "scenes/frame/tool.hpp"

namespace zarvelo {

/// Scrubs the dirt off the bad teeth.
class ElectricBrush : public Tool {
public:
    ElectricBrush(Group& parent, Surgery& room);

private:
    void on_pick_up() override;
    void on_move() override;
    void on_release() override;

    Emitter& glitter_;
    ChannelSlot hum_{*this, core};
};

}  // namespace zarvelo
