/*
 * Runs the countdown in the pill and its warning sound. Each change of the time goes through
 * `update`.
 */
#include "minigames/minigame_3/shop_clock.hpp"

#include "minigames/frame/minigame.hpp"

namespace zarvelo {
namespace {

constexpr int warning_seconds = 5;

}  // namespace

ShopClock::ShopClock(Group& parent, Core& core, CounterPill& pill, Callback on_time_up)
    : Object(parent, core), pill_(pill), on_time_up_(std::move(on_time_up)) {
    pill.set_icon(minigame_picture(3, "clock"), {21, 23});
}

void ShopClock::reset_time(int seconds) {
    update(seconds);
    timers["countdown"] = every(1s, [this] { tick(); });
}

void ShopClock::stop_time() {
    cancel_timer("countdown");
    timers["stop_sound"] = after(1s, [this] { end_warning(); });
}

void ShopClock::update(int seconds) {
    pill_.update(seconds);
    // A find at 5 seconds brings the clock to 6, which silences the warning and lets it sound
    // again at the next 5.
    if (seconds > warning_seconds) end_warning();
}

void ShopClock::tick() {
    remove_time(1);
    // `warned_` is set only once the time is low, so the sound starts once and not at every tick.
    if (pill_.value() <= warning_seconds && !std::exchange(warned_, true)) {
        play_sound("timer_5_sec");
    }
    if (pill_.value() > 0) return;
    stop_time();
    on_time_up_();
}

void ShopClock::end_warning() {
    cancel_sound();
    warned_ = false;
}

}  // namespace zarvelo
