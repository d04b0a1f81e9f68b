/*
 * Runs the game around one level at a time. `new_level` draws a search, puts it on the screen and
 * sets the progress bar and the clock to match. Each find adds a second and a step of progress,
 * and the last one stops the clock and wins the level. Taps that hit nothing go to the lock-out,
 * and a clock that reaches zero ends the run.
 */
#include "minigames/minigame_3/minigame_3.hpp"

#include "core/core.hpp"
#include "core/mathlib.hpp"
#include "game/lib_coins/star_counter.hpp"
#include "game/particle_types.hpp"
#include "platform/particles/emitter.hpp"

namespace zarvelo {
namespace {

// 30 seconds at first, 3 fewer for each level won, and 6 from the eighth win on.
constexpr int seconds_for(int levels_won) {
    return std::max(6, 30 - 3 * levels_won);
}

}  // namespace

Minigame3::Minigame3(Group& parent, Practice& practice)
    : Minigame(parent, practice, {.number = 3}),
      clock(add_item("clock", add<ShopClock>(core, counter, [this] { time_up(); }))),
      lock_out(add_item("lock_out", ui.add<LockOut>(core, print_))),
      found_emmiter_(
          add_item("found_emmiter", particles.add<Emitter>(sparkles(15), sparkle_burst))) {
    print_("new_game()");
    next_button.params.coins = 1;
    // Behind everything, so it gets the taps that nothing else wants.
    add_item("touch_too_much", add_touch_blocker(back)).on_touch = [this](const Touch& touch) {
        on_wrong_tap(touch);
        return false;
    };
    // The game-over popup lives in the star counter, and must take touches over `no_touch`.
    star_counter.to_front();
    // The level has to exist before the hint, which reads its panel and its search.
    new_level();
    show_hint();
}

void Minigame3::new_level() {
    // The old level fades out and removes itself, while `level_` moves on to the new one.
    if (level_) level_->clear_level();
    print_("CREATING LEVEL");
    print_("DIFFICULTY {}", levels_won() + 1);
    level_ = add_item(fmt::format("level_{}", levels_won()),
                      front.add<SweetLevel>(core, draw_level(), print_));
    level_->on_find = [this](Point place) { on_find(place); };
    progress_bar.max = static_cast<double>(level_->search.targets.size());
    progress_bar.reset();
    clock.reset_time(seconds_for(levels_won()));
}

Search Minigame3::draw_level() {
    print_("Making header");
    print_("Start placing sweets");
    const Millis start = platform().clock.real_time();
    Search search = draw_search(random(), levels_won(),
                                [this](const std::string& line) { print_("{}", line); });
    print_("Stop placing sweets: {:.0f}ms", (platform().clock.real_time() - start).count());
    return search;
}

void Minigame3::show_hint() {
    const Point icon = level_->header.slots().front().top_sweet.to_content();
    const Point sweet = hint_goal(level_->search, icon);
    const double length = lengthOf(icon, sweet);
    print_("HINT LENGTH: {}", length);

    const Point goal = sweet + HintHand::reach;
    Tween show = hint_hand.appear(sweet, 500ms, icon + Point{22, 35});
    // The time grows with the distance, so the hand keeps the same pace: 150 of length takes
    // 300ms.
    show.to({.x = goal.x, .y = goal.y}, 2ms * length, easing::out_sine);
    hint_hand.press(show, 150ms);
    hint_hand.lift(show);
    show.to({.alpha = 0}, 200ms, easing::out_sine).loop();
}

void Minigame3::on_find(Point place) {
    first_play_touch();
    found_emmiter_.start_at(place);
    core.sounds.play_sound("find_sweet");
    clock.add_time(1);
    progress_bar.increase();
    game_completed();
}

void Minigame3::on_wrong_tap(const Touch& touch) {
    // Only the end of a touch counts, so one tap is one mistake. Taps during a fade are ignored,
    // as the sweets are not fully shown then.
    if (touch.phase != Touch::Phase::ended || phase() != Phase::playing || level_->fading()) return;
    core.sounds.play_sound("wrong_sweet");
    lock_out.count_wrong_tap(touch.position);
}

void Minigame3::game_completed() {
    if (!progress_bar.is_finished()) return;
    // The clock stops before the win is reported, so that no later tick can still lose the run.
    clock.stop_time();
    level_won();
}

void Minigame3::time_up() {
    no_touch.hit_testable = true;
    // `locked` must be read before `lift`, which resets it.
    run_lost(lock_out.locked());
    lock_out.lift();
}

}  // namespace zarvelo
