#pragma once

#include "core/lib_object.hpp"

namespace zarvelo {

class Emitter;

/// The shower of stars over a finished stage. Its parent lies at the content origin.
class WinParticles : public Object {
public:
    WinParticles(Group& parent, Core& core);

    void play();

private:
    Emitter& add_shower(const std::string& key, std::string_view image);

    Emitter& win_1_ = add_shower("win_emmiter_1", "images/ui/particle_02.png");
    Emitter& win_2_ = add_shower("win_emmiter_2", "images/ui/particle_01.png");
};

}  // namespace zarvelo
