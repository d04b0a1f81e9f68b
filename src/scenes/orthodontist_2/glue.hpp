#pragma once

#include <set>

#include "scenes/frame/tool.hpp"

namespace zarvelo {

/// Puts a drop of glue on each tooth of the jaws that need braces.
class Glue : public Tool {
public:
    Glue(Group& parent, Surgery& room);

    /// A drop takes a bracket only after one more stroke than the bar counts.
    bool has_work() const override;

private:
    void on_move() override;

    Emitter& droplets_;
    std::set<Slot> glued_;
};

}  // namespace zarvelo
