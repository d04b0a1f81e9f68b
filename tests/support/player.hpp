#pragma once

#include "scenes/frame/tool.hpp"
#include "support/game.hpp"

namespace zarvelo {

/// Plays the game as a child does, by touches alone. It looks at the screen's nodes and at the
/// patient's record to decide where to touch, but changes nothing by any other means. What it
/// cannot get done it throws, which fails the test.
///
///     Player player(game);
///     player.admit(Disease::dentist);
///     play_dentist(player);
///     player.expect_nothing_left_over();
class Player {
public:
    using Condition = std::function<bool()>;

    /// The game must be showing its menu.
    explicit Player(TestGame& game);

    TestGame& game;
    /// The finger misses the place that it aims for by up to this many points, anew on every move.
    double wobble = 0;
    /// Points a frame.
    double speed = 10;

    const Patient& record() const { return game.practice.patient.value(); }
    const Character& patient() const { return game.node<Character>("patient"); }
    Tool& tool(std::string_view key) const { return game.node<Tool>(key); }

    bool patient_waits() const;
    /// From the reception.
    void go_to_menu();
    /// From the menu or the reception into the first room of a case, turning other patients away.
    void admit(Disease disease);
    /// Waits for the next button, presses it, and waits for `scene`.
    void press_next(std::string_view scene);
    /// From the reception to the menu, where just as much must be alive as before the game began.
    void expect_nothing_left_over();

    /// `what` completes "gave up waiting for".
    void wait_for(std::string_view what, const Condition& done, Millis limit = 30s);
    /// Does `action` again and again, and gives up after `limit` of game time.
    void repeat_until(std::string_view what, const Condition& done, const Callback& action,
                      Millis limit = 60s);

    Point finger() const { return finger_; }
    void down(Point place);
    /// One move, and so one frame.
    void move(Point place);
    void slide_to(Point place);
    void up();

    /// Waits until the piece is at rest, takes it, and holds still while it settles in the hand.
    void pick_up(Draggable& piece);
    /// Lifts the finger, and waits until the piece is at rest.
    void put_down(Draggable& piece);
    /// One move that brings `point`, which is a point of whatever is held, nearer to `goal`.
    void steer(Point point, Point goal);
    /// Steers the tool until its work point is at `goal`, or it has left the hand.
    void carry(const Tool& tool, Point goal);
    /// Moves the work point to and fro at `place`, `stroke` points each way, until `done`.
    void rub(const Tool& tool, Point place, const Condition& done, double stroke = 1);

private:
    Random tremor_{1};
    Point finger_;
    /// Where the finger would be without the wobble.
    Point aim_;
    Live at_menu_;
};

}  // namespace zarvelo
