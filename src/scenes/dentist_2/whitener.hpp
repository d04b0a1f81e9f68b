#pragma once

#include "scenes/frame/tool.hpp"

namespace zarvelo {

/// A lamp that bleaches every tooth under its beam.
class Whitener : public Tool {
public:
    Whitener(Group& parent, Surgery& room);

private:
    void on_pick_up() override;
    void on_move() override;
    void on_release() override;
    void flicker();

    Group& beam_;
    Weak<Image> glow_;
    /// One for each tooth that the beam can cover.
    std::vector<Emitter*> sparks_;
};

}  // namespace zarvelo
