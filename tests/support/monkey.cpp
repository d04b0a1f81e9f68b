/*
 * Plays at random from a seeded source: act draws a whim, and the whims are built from press,
 * slide and lift. They share finger_, the last place touched, so that a drag starts where the one
 * before ended and a finger left down is taken over by the next whim. While may_leave_ is false,
 * presses on ways out and the back key are held back. The order of the random draws decides the
 * play, so an added or moved draw changes what every seed does.
 */
#include "support/monkey.hpp"

#include "game/character/character.hpp"

namespace zarvelo {
namespace {

// A node that is neither visible nor open to touches hides its whole subtree; one that is hidden
// but still hit-testable is searched.
void collect_listeners(const Node& node, std::vector<const Node*>& found) {
    if (!node.visible && !node.hit_testable) return;
    if (node.on_touch) found.push_back(&node);
    if (const auto* group = dynamic_cast<const Group*>(&node)) {
        for (const auto& child : group->children()) collect_listeners(*child, found);
    }
}

// Climbs through the parents, so a picture inside the back button counts as a way out too.
bool is_way_out(const Node& node) {
    const std::string& name = node.name;
    return name == "back_button" || name == "home_button" || name == "next_button" ||
           name.starts_with("go_to_") || (node.parent() && is_way_out(*node.parent()));
}

}  // namespace

void Monkey::play(Millis time) {
    const Clock& clock = game_.platform.clock;
    const Millis end = clock.now() + time;
    // The weak pointer empties when the scene's view is destroyed, which ends the loop below
    // before its time.
    const Weak<Group> scene = *game_.platform.scenes.view();
    while (scene && clock.now() < end) act();
    lift();
}

void Monkey::fumble(Millis time) {
    may_leave_ = false;
    play(time);
    may_leave_ = true;
}

void Monkey::act() {
    // The limits add up: 1 to 30 is a tap (30 in 100), 31 to 65 a drag (35), 66 to 72 a scribble
    // (7), and so on. To change one share, all the limits after it must move.
    const int whim = random_.between(1, 100);
    if (whim <= 30) {
        press();
        lift();
    } else if (whim <= 65) {
        press();
        for (int strokes = random_.between(1, 3); strokes > 0; --strokes) {
            slide(somewhere_to_drag(), random_.between(1, 14));
        }
        if (one_in(2)) scribble();
        // One drag in five leaves the finger down for the next whim.
        if (!one_in(5)) lift();
    } else if (whim <= 72) {
        scribble();
    } else if (whim <= 78) {
        drum();
    } else if (whim <= 84) {
        press();
        game_.wait(Millis{random_.real(0, 1500)});
    } else if (whim <= 90) {
        lift();
    } else if (whim <= 93) {
        press_back();
    } else if (whim <= 96) {
        go_away();
    } else {
        game_.wait(Millis{random_.real(0, 4000)});
    }
    // The other half of the whims run straight into the next.
    if (one_in(2)) game_.wait(random_.between(1, 15) * frame_period);
}

Point Monkey::anywhere() {
    return game_.platform.screen.actual().at(random_.real(), random_.real());
}

Point Monkey::near(Point place, double spread) {
    return place + Point{random_.real(-spread, spread), random_.real(-spread, spread)};
}

Point Monkey::something_that_listens() {
    Stage& stage = game_.platform.stage;
    std::vector<const Node*> listeners;
    // While an alert is up, the listeners are sought in the system layer instead of the scene.
    collect_listeners(game_.platform.alerts.current() ? stage.system() : stage.content(),
                      listeners);
    if (listeners.empty()) return anywhere();

    const Bounds bounds = random_.pick(listeners)->content_bounds();
    const Point place = one_in(2) ? bounds.centre() : bounds.at(random_.real(), random_.real());
    // A listener may lie partly or wholly off the screen, where no finger could reach it.
    return game_.platform.screen.actual().contains(place) ? place : anywhere();
}

Point Monkey::somewhere_to_drag() {
    // A mouse that is held down can leave the window.
    if (one_in(15)) return near(Screen::centre, 900);
    const auto* patient = dynamic_cast<const Character*>(game_.find("patient"));
    // With a patient in the scene, two drags in three that get this far go to the mouth, where
    // tools are put to use.
    if (patient && !one_in(3)) return near(patient->mouth_point() + Point{0, 30}, 80);
    return one_in(2) ? near(something_that_listens(), 40) : anywhere();
}

bool Monkey::may_touch(Point place) {
    // One way out among the listeners at that place is enough to forbid it.
    return may_leave_ || std::ranges::none_of(game_.platform.stage.listeners_at(place),
                                              [](const auto& node) { return is_way_out(*node); });
}

void Monkey::press() {
    const Point place = one_in(6) ? anywhere() : something_that_listens();
    // A forbidden press still lets a frame pass, so that play gets nearer to its end. In that case
    // finger_ stays where it was.
    may_touch(place) ? game_.down(finger_ = place) : game_.frame();
}

void Monkey::slide(Point goal, int moves) {
    // The exchange hands over the old place as the start and stores the goal as the new one.
    game_.slide(std::exchange(finger_, goal), goal, moves);
}

void Monkey::lift() {
    game_.touch(one_in(8) ? Touch::Phase::cancelled : Touch::Phase::ended, finger_);
}

void Monkey::scribble() {
    const double spread = random_.real(2, 30);
    // The middle is fixed beforehand; around the moving finger_ the scribble would drift away.
    const Point middle = finger_;
    for (int moves = random_.between(3, 60); moves > 0; --moves) slide(near(middle, spread), 1);
}

/// Taps one place again and again, at times more than once in a frame.
void Monkey::drum() {
    press();
    // The place is checked again before each tap, as an earlier one may have put a way out under
    // the finger. A wait of 0 frames lets several taps pile up in the queue.
    for (int taps = random_.between(1, 5); taps > 0 && may_touch(finger_); --taps) {
        game_.platform.input.queue(Touch::Phase::ended, finger_);
        game_.platform.input.queue(Touch::Phase::began, finger_);
        game_.wait(random_.between(0, 3) * frame_period);
    }
    lift();
}

void Monkey::press_back() {
    if (!may_leave_) return;
    // One press in three is followed by another, so two or more in a row do occur.
    do {
        game_.back();
    } while (one_in(3));
}

void Monkey::go_away() {
    // Someone may also set the clock back meanwhile.
    constexpr std::chrono::seconds absences[] = {0s, 1s, 20s, 10min, 7h, 25h, 24h * 400, -30h};
    game_.away(random_.pick(absences));
}

}  // namespace zarvelo
