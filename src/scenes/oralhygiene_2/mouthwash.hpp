#pragma once

#include "scenes/frame/tool.hpp"

namespace zarvelo {

/// Pours itself into the mouth, once; the patient rinses and spits.
class Mouthwash : public Tool {
public:
    Mouthwash(Group& parent, Surgery& room);

private:
    void on_move() override;
    void use();
    void tilt();
    void pour();
    void rinse();

    Image& used_;
    Image& pouring_;
    Image& full_;
    Image& jet_;
};

}  // namespace zarvelo
