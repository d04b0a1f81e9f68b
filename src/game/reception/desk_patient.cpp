/*
 * Animates the patient at the reception desk according to the status of the visit. Walking in ends
 * with the animation for that status, and a greeting or a refusal then turns the status to
 * waiting. From there the frame listener plays a random fidget whenever the time set for the next
 * one has come. Winning and losing do not lead to waiting, so their closing idle goes on.
 */
#include "game/reception/desk_patient.hpp"

#include <cmath>

#include "core/core.hpp"
#include "core/ui_effects.hpp"
#include "core/utils/general.hpp"
#include "game/practice.hpp"

namespace zarvelo {
namespace {

using Status = Patient::Status;

constexpr const char* calm = "idle_01";
constexpr const char* glum = "idle_02";

constexpr Millis patience{10'000};
/// A refusal is not begun again sooner than this.
constexpr Millis refusal_time{800};
constexpr Millis walk_time{1000};
/// In points a second.
constexpr double walking_speed = 180;

}  // namespace

DeskPatient::DeskPatient(Group& parent, Practice& practice, Point desk)
    : SkeletonPatient(parent, practice, 0.8),
      status_(practice.patient.value().status),
      disease_(practice.disease.value()),
      desk_(desk) {
    set_position(desk);
    listen<Frame>([this](const Frame& frame) { step(frame.time); });
}

void DeskPatient::step(Millis now) {
    if (status_ == Status::waiting && now >= next_fidget_) {
        // Taking 1 to 5 seconds off the 10 puts the next fidget 5 to 9 seconds ahead.
        next_fidget_ = now + patience - random().between(1, 5) * 1s;
        play_status_animation();
    }
    update(frame_period);
}

void DeskPatient::play_status_animation() {
    const Millis now = platform().clock.now();
    switch (status_) {
    case Status::start:
        return play_and_wait(
            fmt::format("{}hello_0{}", has_toothache() ? "doc_" : "", random().between(1, 3)));
    case Status::waiting:
        last_fidget_ = utils::different_random(random(), has_toothache() ? 4 : 5, last_fidget_);
        return play(fmt::format("{}_random_0{}", has_toothache() ? "doc" : "nor", last_fidget_),
                    usual_idle());
    case Status::no:
        // A refusal within 800 ms of the last only queues the glum idle, so quick wrong taps do
        // not restart the movement.
        if (last_refusal_ && now - *last_refusal_ <= refusal_time) {
            return addAnimation(glum, true);
        }
        last_refusal_ = now;
        return play_and_wait("no");
    case Status::lose: return play(fmt::format("losing_0{}", random().between(1, 3)), glum);
    case Status::win:
        core.showRateDialog = true;
        // An orthodontist's patient gets the variant with braces, such as "winning_02_brace".
        return play(fmt::format("winning_0{}{}", random().between(1, 4),
                                disease_ == Disease::orthodontist ? "_brace" : ""),
                    calm);
    }
}

std::string_view DeskPatient::usual_idle() const {
    return has_toothache() ? glum : calm;
}

void DeskPatient::play(std::string_view animation, std::string_view idle) {
    setAnimation(animation, false);
    // The idle is queued behind the single run of the animation and loops, so the figure never
    // stands frozen.
    addAnimation(idle, true);
}

void DeskPatient::play_and_wait(std::string_view animation) {
    play(animation, usual_idle());
    status_ = Status::waiting;
    // The full 10 seconds apply after a greeting or refusal, longer than the pause between
    // fidgets.
    next_fidget_ = platform().clock.now() + patience;
}

void DeskPatient::walk_in() {
    // Half the figure's width beyond the right edge hides it at the start, whatever the screen's
    // width.
    set_position({screen().right() + width() / 2, screen().bottom() + 70});
    transition = animate(*this).to({.x = desk_.x, .y = desk_.y}, walk_time).call([this] {
        play_status_animation();
    });
}

Tween DeskPatient::walk_off() {
    return ui_effects::take_over(*this).to({.x = screen().left() - width() / 2, .y = desk_.y - 40},
                                           walk_time);
}

void DeskPatient::step_aside() {
    const Point aside = desk_ + Point{50, -5};
    // A patient still walking in keeps an even pace: 90 points from the spot take half a second.
    // One at rest takes 300 ms.
    const Millis time = transition.running() ? std::abs(x - aside.x) / walking_speed * 1s : 300ms;
    transition = animate(*this).to({.x = aside.x, .y = aside.y}, time, easing::in_sine);
}

void DeskPatient::step_back() {
    transition = animate(*this).to({.x = desk_.x, .y = desk_.y}, 300ms, easing::in_sine);
}

}  // namespace zarvelo
