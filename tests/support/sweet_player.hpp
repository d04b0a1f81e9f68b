#pragma once

#include "minigames/minigame_3/minigame_3.hpp"
#include "support/minigame_player.hpp"

namespace zarvelo {

class SweetPlayer : public MinigamePlayer {
public:
    using MinigamePlayer::MinigamePlayer;

    /// Looks for a moment, and taps the first sweet that the panel still asks for.
    void play_well() override;
    /// Taps wildly, and sits the lock-out through.
    void play_badly() override;

    /// Taps the wall below the shelves, each time in another place and after `pause`.
    void tap_wrong(int times, Millis pause = 100ms);

private:
    Minigame3& scene() { return game_.scene<Minigame3>(); }

    int wrong_taps_ = 0;
};

}  // namespace zarvelo
