/*
 * Counts wrong taps and covers the screen when they come too fast. A lock-out ends by itself after
 * the countdown or early through `lift`, and either way the count starts afresh.
 */
#include "minigames/minigame_3/lock_out.hpp"

#include "core/core.hpp"
#include "core/mathlib.hpp"
#include "game/lib_ui/look.hpp"

namespace zarvelo {
namespace {

/// A tap this near to the last one is the same mistake again.
constexpr double same_place = 5;
constexpr std::size_t burst = 3;
constexpr Millis burst_time{1000};

}  // namespace

LockOut::LockOut(Group& parent, Core& core, const DebugPrinter& print)
    : Object(parent, core),
      darkness(add_item("darkness", add_veil(*this))),
      countdown(add_item("countdown", add<Text>("", rounded_text(100)))),
      print_(print) {
    set_position(Screen::centre);
    visible = false;
    darkness.alpha = 1;
    countdown.y = 20;
}

void LockOut::count_wrong_tap(Point place) {
    print_("click detected for click limiter");
    if (!taps_.empty() && lengthOf(place, taps_.back().place) <= same_place) return;
    print_("click passed by click limiter");
    taps_.push_back({platform().clock.now(), place});

    // The fourth tap is the first that can lock. The oldest is then dropped and the remaining
    // three are timed: after taps at 0, 5, 5.4 and 5.8 seconds, the last three span 0.8 and lock
    // the screen.
    if (taps_.size() <= burst) return;
    print_("#click times > 3");
    taps_.erase(taps_.begin());

    if (reached(taps_.back().time - taps_.front().time, burst_time)) return;
    print_("click times time too smallo");
    lock();
}

void LockOut::lock() {
    visible = true;
    to_front();
    Tween count = animate(placed(countdown, {.scale = 0.9}));
    const auto show = [this](int number) {
        core.sounds.play_sound("counter");
        countdown.set_text(std::to_string(number));
    };
    show(3);
    // Each number stands for a second, so 0 comes up after three seconds and `lift` follows at
    // once.
    for (const int next : {2, 1, 0}) {
        count.to({.scale = 1}, 100ms).to({.scale = 0.7}, 900ms).call([=] { show(next); });
    }
    transition = count.call([this] { lift(); });
}

void LockOut::lift() {
    transition.cancel();
    visible = false;
    taps_.clear();
}

}  // namespace zarvelo
