#pragma once

#include "scenes/frame/tool.hpp"

namespace zarvelo {

/// Brushes the coating off every tooth, and uses up its blob of the home-made paste.
class Toothbrush : public Tool {
public:
    Toothbrush(Group& parent, Surgery& room);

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
};

}  // namespace zarvelo
