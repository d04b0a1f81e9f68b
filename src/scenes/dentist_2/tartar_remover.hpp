#pragma once

#include "scenes/frame/tool.hpp"

namespace zarvelo {

/// Scrapes the tartar off along the gums.
class TartarRemover : public Tool {
public:
    TartarRemover(Group& parent, Surgery& room);

private:
    void on_move() override;

    Emitter& flakes_;
};

}  // namespace zarvelo
