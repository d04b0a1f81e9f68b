#pragma once

#include "minigames/minigame_1/minigame_1.hpp"
#include "support/minigame_player.hpp"

namespace zarvelo {

class ApplePlayer : public MinigamePlayer {
public:
    using MinigamePlayer::MinigamePlayer;

    /// Carries the shooter under the nearest apple of another colour, and flicks it hard up.
    void play_well() override;
    /// Pushes the shooter barely over the launch height.
    void play_badly() override;

    /// Swipes from the shooter by `stroke`, in that many frames.
    void flick(Point stroke, int frames);
    /// Until there is a shooter to grab, or the level is over.
    void wait_for_turn();

private:
    Minigame1& scene() { return game_.scene<Minigame1>(); }
    bool my_turn();
};

}  // namespace zarvelo
