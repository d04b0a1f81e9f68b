/*
 * Ends a mini-game's run: `game_over_popup` raises the price, records the win and hangs the popup
 * on the star counter, and the constructor starts `show`. A choice disables both buttons, then
 * runs `close`, which leads to the reception, or `replay`, which folds the dialog and asks the
 * price under the same veil. Paying takes a deposit, waits, marks it spent and calls the replay
 * callback, while cancelling leads to the reception. The star store's `_darkness` is set once the
 * veil is fully dim and cleared when the popup is destroyed.
 */
#include "game/lib_ui/game_over_popup.hpp"

#include "core/core.hpp"
#include "core/ui_effects.hpp"
#include "game/lib_coins/minigame_dialog.hpp"
#include "game/lib_coins/star_counter.hpp"
#include "game/lib_ui/card_folding.hpp"
#include "game/lib_ui/look.hpp"
#include "game/practice.hpp"

namespace zarvelo {
namespace {

constexpr Color purple = Color::from_bytes(137, 6, 137);

Text& add_fitted_text(Group& parent, std::string words, double limit) {
    auto& text = parent.add<Text>(std::move(words), rounded_text(30, purple));
    // Words are shrunk but not enlarged: with a limit of 200, text 250 wide is scaled to 0.8.
    if (text.width > limit) text.set_scale(limit / text.width);
    return text;
}

PushButton& add_button(Group& parent, std::string_view image, std::string_view pressed, Size size,
                       Point place) {
    auto& button =
        parent.add<PushButton>(ButtonImages{ui_picture(image), ui_picture(pressed), size});
    button.set_position(place);
    return button;
}

}  // namespace

GameOverPopup& game_over_popup(int score, StarCounter& star_counter, bool dark_now,
                               Callback replay_callback) {
    Practice& practice = star_counter.practice;
    // Raised before the popup opens, so `pay` already charges the new price. It stops rising at
    // `highest_price`.
    if (practice.minigame_price < Practice::highest_price) ++practice.minigame_price;
    practice.set_status(Patient::Status::win);

    auto& popup =
        star_counter.add<GameOverPopup>(score, star_counter, dark_now, std::move(replay_callback));
    popup.to_back();
    return popup;
}

GameOverPopup::GameOverPopup(Group& parent, int score, StarCounter& star_counter, bool dark_now,
                             Callback replay_callback)
    : Object(parent, star_counter.core),
      darkness(add_item("darkness", add_veil(*this))),
      frame(add_image("frame", dialog, {popup_picture("bg_minigame_end"), 271, 270})),
      close_button(add_item(
          "close_button", add_button(dialog, "bttn_close1", "bttn_close2", {33, 35}, {112, -83}))),
      replay_button(add_item(
          "replay_button", add_button(dialog, "bttn_replay", "bttn_replay2", {44, 45}, {-6, 101}))),
      star_counter_(star_counter),
      practice_(star_counter.practice),
      replay_callback_(std::move(replay_callback)) {
    name = "game_over_popup";
    set_position(Screen::centre);
    darkness.alpha = dark_now ? 1 : 0;
    dialog.x = 6;
    dialog.visible = false;
    add_texts(score);

    close_button.onRelease = [this] { choose(close_button).call([this] { close(); }); };
    replay_button.onRelease = [this] { choose(replay_button).call([this] { replay(); }); };
    // After a choice both buttons are disabled, so the key cannot undo a replay that is paid for.
    catch_back_key(*this, core, [this] { (popup ? popup->close_button : close_button).release(); });
    platform().input.set_focus({});
    show();
}

void GameOverPopup::on_destroy() {
    // The star store is not part of the popup, so the flag would stay set for later popups if it
    // were not cleared here.
    practice_.lib_coins._darkness = false;
}

void GameOverPopup::add_texts(int score) {
    const Language& language = core.curr_lang ? *core.curr_lang : language_eng;
    add_item("title", add_fitted_text(dialog, std::string(language.mng_game_over), 200))
        .set_position({-6, -20});

    Group& line = placed(add_group("score_line", dialog), {.x = -6, .y = 40});
    add_image("score_bg", line, {popup_picture("mng_end"), 203, 64});
    Text& text = add_fitted_text(line, fmt::format("{}: {}", language.mng_score, score), 150);
    add_item("score", text).x = -20;
    // Placed from the scaled width, so the star follows the score's length: text 150 wide and
    // centred at -20 ends at 55, and the star, centred at 78, begins at 60.5.
    add_image("star", line, {ui_picture("star3"), 35, 34, text.width * text.scale_x / 2 + 3});
}

void GameOverPopup::show(Millis time) {
    // With the default 300ms the veil begins to dim after 300ms and is full at 600ms; only then is
    // the flag set and the card popped up.
    transition = animate(darkness).wait(time).to({.alpha = 1}, time).call([this] {
        practice_.lib_coins._darkness = true;
        pop_up_card(*this, dialog);
    });
}

Tween GameOverPopup::choose(PushButton& button) {
    // Both go off before the press effect plays, so a second tap during it cannot start the other
    // choice.
    close_button.isEnabled = replay_button.isEnabled = false;
    core.sounds.buttonSound();
    return ui_effects::press(button);
}

// Only the dialog folds: the veil keeps touches from the scene to the last.
Tween GameOverPopup::fold_dialog(Millis delay) {
    // Stops a `show` that is still running, whose last step would pop the dialog up again.
    transition.cancel();
    return fold_card(dialog, frame.height, delay);
}

void GameOverPopup::close() {
    transition.cancel();
    dismiss_card(darkness, dialog, frame.height).call([this] { leave(); });
}

void GameOverPopup::replay() {
    fold_dialog(0ms).hide().call([this] { ask_price(); });
}

void GameOverPopup::ask_price() {
    const MinigameDialogParams params{.minigame = minigame_number(practice_.disease.value()),
                                      .confirm_callback = [this] { pay(); },
                                      .cancel_callback = [this] { leave(); }};
    popup = add_item("popup", add<MinigameDialog>(practice_, params));
    // The popup is a child of the counter, so the two come forward together.
    star_counter_.to_front();
}

void GameOverPopup::pay() {
    darkness.transition = animate(darkness).to({.alpha = 0}, 300ms);
    // Until the new run begins, the stars come back if the game ends.
    star_counter_.take_deposit(practice_.minigame_price);
    core.sounds.play_sound("stars_fly");
    timers["next_scene"] = after(1200ms, [this] {
        // The deposit must be spent before the new run starts: a scene that calls
        // `StarStore::init` settles what is still deposited, and the replay would be free.
        practice_.lib_coins.spend_deposit();
        destroy();
        if (replay_callback_) replay_callback_();
    });
}

void GameOverPopup::leave() {
    destroy();
    platform().scenes.go_to("reception", Core::effect_next, Core::effect_time);
}

}  // namespace zarvelo
