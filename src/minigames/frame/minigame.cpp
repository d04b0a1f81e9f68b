/*
 * Runs the loop of levels that the mini-games share. A win pays a star, waits out the pause,
 * raises the vignette and offers the next-level button; a tap on it clears the vignette and starts
 * play again. A loss leads to the popup, whose replay goes through `restart_game`. `phase_`
 * records where the loop stands, while `no_touch` and the button's `isEnabled` keep taps from
 * arriving out of turn.
 */
#include "minigames/frame/minigame.hpp"

#include "core/core.hpp"
#include "core/ui_effects.hpp"
#include "core/utils/layout.hpp"
#include "game/lib_coins/star_counter.hpp"
#include "game/lib_ui/game_over_popup.hpp"
#include "game/lib_ui/look.hpp"

namespace zarvelo {
namespace {

constexpr Point centre = Screen::centre;
constexpr Millis fade{250};

}  // namespace

std::string minigame_picture(int minigame, std::string_view name) {
    return fmt::format("images/minigames/minigame_{}/{}.png", minigame, name);
}

Minigame::Minigame(Group& parent, Practice& practice, const MinigameDefinition& definition)
    : GameScene(parent, practice, minigame_picture(definition.number, "background")),
      definition_(definition),
      hint_hand(add_item("hint_hand", ui.add<HintHand>(core))),
      end_bg(add_image(
          "end_bg", ui,
          {ui_picture("bg_vignette"), screen().width(), screen().height(), centre.x, centre.y})),
      next_level(add_next_level()),
      progress_bar(add_item("progress_bar", ui.add<ProgressBar>(core, 1, definition.bar_time))),
      counter(add_item("counter", ui.add<CounterPill>(
                                      core, Point{next_button.button.x, star_counter.counter.y}))),
      no_touch(add_item("no_touch", add_touch_blocker(ui))) {
    end_bg.alpha = 0;
    end_bg.to_back();
    hint_hand.to_back();
    next_button.params.next_scene = "reception";
    next_button.hide();
    progress_bar.y = ProgressBar::height;
    star_counter.to_front();
    no_touch.to_front();
    // The blocker lies in front, so it may catch touches only between a tap on the next-level
    // button and `start_level`.
    no_touch.hit_testable = false;

    if (definition.world) {
        platform().physics.start(*definition.world);
        at_removal([this] { platform().physics.stop(); });
    }
}

PushButton& Minigame::add_next_level() {
    auto& button = ui.add<PushButton>(ButtonImages{ui_picture("buttons_01"), "", {50, 50}},
                                      [this] { release_next_level(); });
    button.set_position(next_button.button.position());
    button.visible = button.isEnabled = false;
    return add_item("next_level", button);
}

std::string Minigame::picture(std::string_view name) const {
    return minigame_picture(definition_.number, name);
}

double Minigame::inset() const {
    return utils::get_safe_offset(core, Orientation::portrait);
}

void Minigame::first_play_touch() {
    // The flag is set and its old value read in one step. No replay clears it, so the bar rises
    // once in a scene.
    if (std::exchange(touched_, true)) return;
    hint_hand.dismiss();
    progress_bar.transition = animate(progress_bar).to({.y = 0}, fade);
}

void Minigame::level_won() {
    phase_ = Phase::level_end;
    ++levels_won_;
    counter.transition = animate(counter).to({.alpha = 0}, fade);
    star_counter.add_coins(1);
    // `on_level_end` runs before the vignette rises, so what a game changes there, such as the
    // extra shot in Minigame1, is in place when the next level is built.
    transitions["next_level"] =
        animate(end_bg)
            .wait(definition_.level_pause)
            .call([this] { on_level_end(); })
            .to({.alpha = 1}, definition_.vignette_time, definition_.vignette_easing)
            .call([this] { offer_next_level(); });
}

void Minigame::offer_next_level() {
    // The button cannot be pressed until the pop is over. Without `beckons_once_standing` its
    // beckoning timer starts alongside the pop.
    ui_effects::pop(placed(next_level, {.scale = 0.01, .alpha = 1}), 150ms).call([this] {
        next_level.isEnabled = true;
        if (definition_.beckons_once_standing) hint(true);
    });
    if (!definition_.beckons_once_standing) hint(true);
}

void Minigame::hint(bool on) {
    // Cancelled even when switching on, so two timers never run at once.
    cancel_timer("hint_timer");
    if (on) timers["hint_timer"] = every(1s, [this] { ui_effects::beckon(next_level); });
}

void Minigame::release_next_level() {
    phase_ = Phase::next_level;
    hint(false);
    next_level.isEnabled = false;
    no_touch.hit_testable = true;
    core.sounds.buttonSound();
    if (definition_.builds_at_once) new_level();

    ui_effects::press(next_level)
        .call([this] {
            next_level.transition =
                animate(next_level).to({.scale = 0.01, .alpha = 0}, fade).hide();
        })
        .on(end_bg)
        .to({.alpha = 0}, fade)
        .call([this] {
            counter.transition = animate(counter).to({.alpha = 1}, fade);
            // A level built here begins in the playing phase; with `builds_at_once` it was built
            // earlier, while the phase was still `next_level`.
            start_level();
            if (!definition_.builds_at_once) new_level();
        });
}

void Minigame::start_level() {
    phase_ = Phase::playing;
    no_touch.hit_testable = false;
}

void Minigame::run_lost(bool dark_now) {
    phase_ = Phase::run_over;
    hint_hand.dismiss();
    // A player who is on the way out has given up, and must not be charged a higher price.
    if (!back_button.button.isEnabled) return;
    game_over = game_over_popup(levels_won_, star_counter, dark_now, [this] { restart_game(); });
}

void Minigame::restart_game() {
    on_restart();
    // Must be 0 before `new_level`, which may choose by it: Minigame1 draws an easy layout for 0.
    levels_won_ = 0;
    start_level();
    new_level();
}

}  // namespace zarvelo
