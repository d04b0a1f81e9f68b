#pragma once

#include "minigames/minigame_1/apple.hpp"

namespace zarvelo {

/// The apple that the player flicks. After its shot it lies on the table like any other.
class Shooter : public Apple {
public:
    enum class State { ready, shot, respawning };

    /// It has been shot once its centre has come up to `launch_y`.
    Shooter(Group& parent, Core& core, Group& shadows, Point start, int color, double launch_y);

    Callback on_grab;
    /// It has touched another apple, which counts as a shot wherever it is.
    bool colided = false;

    State state() const { return state_; }
    bool launched() const { return y <= launch_y_; }

    /// Takes it out of the player's hand, and keeps it from being grabbed again.
    void shoot();
    /// Fades back to the start, for another shot.
    void respawn();

private:
    bool touch(const Touch& touch);
    void let_go();
    void curb_sideways();

    const Point start_;
    const double launch_y_;
    State state_ = State::ready;
};

}  // namespace zarvelo
