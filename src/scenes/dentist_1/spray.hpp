/*
 * Declares a tool that does its work by itself once it reaches the mouth.
 */
#pragma once

#include "scenes/frame/tool.hpp"

namespace zarvelo {

/// Cures bad breath.
class Spray : public Tool {
public:
    Spray(Group& parent, Surgery& room);

private:
    void on_move() override;
    void use();
    void start_cloud();

    Emitter& cloud_;
};

}  // namespace zarvelo
