#pragma once

#include "core/channel_slot.hpp"
#include "scenes/frame/tool.hpp"

namespace zarvelo {

/// Brushes the coating off every tooth, and uses up its blob of the home-made paste.
class Toothbrush : public Tool {
public:
    Toothbrush(Group& parent, Surgery& room, ChannelSlot& loop_channel);

private:
    void on_pick_up() override;
    void on_move() override;
    void on_release() override;

    double used() const { return bar.current / bar.max; }
    void show_in_hand(bool in_hand);
    void foam();
    void finish();

    Image& lying_;
    Image& in_hand_;
    Image& toothpaste_;
    Emitter& bubbles_;
    ChannelSlot& loop_channel_;
    /// Runs while strokes follow each other closely enough to make one sound.
    Handle operate_;
};

}  // namespace zarvelo
