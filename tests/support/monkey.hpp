#pragma once

#include "support/game.hpp"

namespace zarvelo {

/// Plays as a toddler does: taps, drags, scribbles, lets touches be cancelled, presses the back key
/// and puts the device away. It goes mostly for what listens to touches, and waits for nothing.
/// One seed always gives the same play.
class Monkey {
public:
    Monkey(TestGame& game, std::uint64_t seed) : game_(game), random_(seed) {}

    /// Acts for `time` or until the scene changes, and lifts the finger.
    void play(Millis time);
    /// The same, but keeps off the back key and the buttons that lead out of a scene.
    void fumble(Millis time);

private:
    bool one_in(int count) { return random_.between(1, count) == 1; }
    Point anywhere();
    Point near(Point place, double spread);
    Point something_that_listens();
    Point somewhere_to_drag();
    bool may_touch(Point place);

    /// One whim. It may take over a finger that is down, and may leave it down.
    void act();
    void press();
    void slide(Point goal, int moves);
    void lift();
    void scribble();
    void drum();
    void press_back();
    void go_away();

    TestGame& game_;
    Random random_;
    bool may_leave_ = true;
    Point finger_ = Screen::centre;
};

}  // namespace zarvelo
