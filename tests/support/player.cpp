/*
 * Plays the game through touches and moves game time on while it waits. Waits and repeated actions
 * go through repeat_until, which tests a condition, acts, and throws once the limit has passed.
 * Dragging goes through move, which keeps the intended place in aim_ and the wobbling one in
 * finger_; slide_to and steer cut long ways into steps for it, and carry and rub repeat steer. The
 * count of live objects taken at construction is what expect_nothing_left_over compares with at
 * the end.
 */
#include "support/player.hpp"

#include <fmt/core.h>

#include "core/mathlib.hpp"

namespace zarvelo {
namespace {

/// Long enough for start-up's last timer, and for the last sound of a scene that was left.
constexpr Millis settling_time = 6s;

}  // namespace

Player::Player(TestGame& game) : game(game) {
    // The timers of start-up must have run out before the count is taken, or the later comparison
    // would be made against too many objects.
    game.wait(settling_time);
    at_menu_ = game.live();
}

void Player::wait_for(std::string_view what, const Condition& done, Millis limit) {
    repeat_until(
        what, done, [this] { game.frame(); }, limit);
}

void Player::repeat_until(std::string_view what, const Condition& done, const Callback& action,
                          Millis limit) {
    // The limit is in game time, so either `done` or `action` has to let the clock advance, or the
    // loop never gives up. `done` is asked first: if it holds already, `action` is not called.
    const Millis deadline = game.platform.clock.now() + limit;
    while (!done()) {
        if (game.platform.clock.now() > deadline) {
            throw std::runtime_error(
                fmt::format("in {}, gave up waiting for {}", game.scene_name(), what));
        }
        action();
    }
}

void Player::go_to_menu() {
    repeat_until(
        "the menu", [this] { return game.reaches("menu", 1s); },
        [this] { game.tap("home_button"); });
}

bool Player::patient_waits() const {
    return game.scene_name() == "reception" && game.practice.patient &&
           record().status == Patient::Status::waiting;
}

void Player::admit(Disease disease) {
    // This condition acts as well: from the menu it starts the game, and then it waits for whoever
    // comes. If that is the wrong case, go_to_menu sends the round back to its beginning.
    const auto wanted_patient_waits = [&] {
        if (game.scene_name() == "menu") game.tap("start_button");
        wait_for("a patient", [this] { return patient_waits(); });
        return game.practice.disease == disease;
    };
    repeat_until(
        "the right case", wanted_patient_waits, [this] { go_to_menu(); }, 10min);

    // Diseases from 4 upwards share one folder: 2 gives object_2, while 4 and 6 both give
    // object_4.
    const std::string folder = fmt::format("object_{}", std::min(static_cast<int>(disease), 4));
    repeat_until(
        "the room", [&] { return game.reaches(room_for(disease).scene, 1s); },
        [&] {
            if (game.scene_name() == "reception") game.tap(folder);
        });
}

void Player::press_next(std::string_view scene) {
    const auto& room = game.scene<TreatmentScene>();
    // Being visible is not enough, as no_touch can still be in the way of the tap.
    wait_for("the next button",
             [&] { return room.next_button.visible && !room.no_touch.hit_testable; });
    game.tap(room.next_button.button);
    wait_for(scene, [&] { return game.reaches(scene, frame_period); });
}

void Player::expect_nothing_left_over() {
    wait_for("the reception", [this] { return game.reaches("reception", frame_period); });
    EXPECT_EQ(game.platform.input.focus(), nullptr);
    go_to_menu();
    game.wait(settling_time);
    EXPECT_EQ(game.live(), at_menu_);
}

void Player::down(Point place) {
    game.down(aim_ = finger_ = place);
}

void Player::move(Point place) {
    aim_ = place;
    // The wobble is added to the aim and not to the last finger position, so that errors do not
    // add up over many moves.
    finger_ = place + Point{tremor_.real(-wobble, wobble), tremor_.real(-wobble, wobble)};
    game.move(finger_);
    // The aim is tested, not the finger, so a wobble across the edge is no error.
    if (!game.platform.screen.actual().contains(aim_)) {
        throw std::runtime_error(
            fmt::format("the finger left the screen at {}, {}", aim_.x, aim_.y));
    }
}

// At a speed of 10, a way of 25 points takes moves of 10, 10 and 5. The last move is made even if
// the aim is there already.
void Player::slide_to(Point place) {
    while (lengthOf(aim_, place) > speed) move(extrudeToLen(aim_, place, speed));
    move(place);
}

void Player::up() {
    game.up(finger_);
}

void Player::pick_up(Draggable& piece) {
    wait_for(piece.name + " to rest", [&] { return piece.at_rest(); });
    down(piece.to_content());
    if (!piece.held()) throw std::runtime_error("could not pick up " + piece.name);
    game.wait(300ms);
}

void Player::put_down(Draggable& piece) {
    up();
    wait_for(piece.name + " to rest", [&] { return piece.at_rest(); });
}

void Player::steer(Point point, Point goal) {
    // The held point need not lie under the finger, so the finger moves by what the point still
    // lacks. With the finger at x 100, the point at 90 and the goal at 95, the finger wants 105.
    const Point wanted = finger_ + (goal - point);
    move(lengthOf(aim_, wanted) > speed ? extrudeToLen(aim_, wanted, speed) : wanted);
}

void Player::carry(const Tool& tool, Point goal) {
    // The tolerance follows the wobble: a steady finger must bring the point within 0.5, a wobble
    // of 3 within 3.5. A tool that has left the hand ends the loop without an error, so a caller
    // who needs it held must check.
    repeat_until(
        tool.name + " to arrive",
        [&] { return !tool.held() || lengthOf(tool.work_point(), goal) <= wobble + 0.5; },
        [&] { steer(tool.work_point(), goal); });
}

void Player::rub(const Tool& tool, Point place, const Condition& done, double stroke) {
    repeat_until(tool.name + " to do its work", done, [&] {
        // `stroke` is this call's own copy and changes sign on every move, so the default of 1
        // aims at -1 first, then at +1.
        stroke = -stroke;
        steer(tool.work_point(), place + Point{stroke, 0});
    });
}

}  // namespace zarvelo
