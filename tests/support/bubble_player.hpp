#pragma once

#include "minigames/minigame_2/minigame_2.hpp"
#include "support/minigame_player.hpp"

namespace zarvelo {

class BubblePlayer : public MinigamePlayer {
public:
    using MinigamePlayer::MinigamePlayer;

    /// Blows a bubble where it can grow largest, and lets go before a bee gets to it.
    void play_well() override;
    /// Taps, which makes the smallest bubble.
    void play_badly() override;

private:
    Minigame2& scene() { return game_.scene<Minigame2>(); }
    /// The largest bubble that there is room for, and time for if the bees fly straight on.
    Disc best_bubble();
    void blow(Point spot);

    /// How much of the bubble that the level needs is still worth blowing. Waiting wears it down.
    double ambition_ = 1;
};

}  // namespace zarvelo
