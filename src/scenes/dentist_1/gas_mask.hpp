#pragma once

#include "scenes/frame/tool.hpp"

namespace zarvelo {

/// Puts the patient to sleep.
class GasMask : public Tool {
public:
    GasMask(Group& parent, Surgery& room);

private:
    void follow_finger() override;
    void on_move() override;
    void on_home() override;
    void use();
    void let_gas_flow();

    Image& gas_;
};

}  // namespace zarvelo
