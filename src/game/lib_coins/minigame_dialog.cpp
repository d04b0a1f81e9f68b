/*
 * Runs a card that offers another go for stars, as a chain of tweens in which each step starts the
 * next. The veil darkens, the card pops up, and the price bounces once. Either button first locks
 * both, plays its press and only then acts. The shared `_darkness` flag in `lib_coins` tells a
 * dialog whether the screen is already dimmed, so it is set on opening and cleared on both ways
 * out.
 */
#include "game/lib_coins/minigame_dialog.hpp"

#include "core/core.hpp"
#include "core/ui_effects.hpp"
#include "game/lib_ui/look.hpp"
#include "game/practice.hpp"

namespace zarvelo {
namespace {

// The order is deliberate data: the number of a mini-game differs from the one in its picture's
// name.
constexpr Numbered<std::string_view, 3> minigame_def{{"minigame2", "minigame3", "minigame1"}};
constexpr Color price_blue = Color::from_bytes(0, 102, 158);
constexpr Point price_place{-5, 90};

// Shakes the price sideways from x -5 through -13, 3, -11 and -1 back to -5, in 360 ms. The last
// step must end on `price_place.x`, or the price would creep with each refusal.
constexpr Step too_dear[] = {
    {.to = {.x = price_place.x - 8}, .time = 50ms}, {.to = {.x = price_place.x + 8}, .time = 90ms},
    {.to = {.x = price_place.x - 6}, .time = 90ms}, {.to = {.x = price_place.x + 4}, .time = 80ms},
    {.to = {.x = price_place.x}, .time = 50ms},
};

}  // namespace

// `add_card` runs while the members are still being set up. It may use `dialog`, which is declared
// before `price_`, but not `practice_` or `params_`, which come later.
MinigameDialog::MinigameDialog(Group& parent, Practice& practice, MinigameDialogParams params)
    : Object(parent, practice.core),
      darkness(add_item("darkness", add_veil(*this))),
      price_(add_card(params.minigame)),
      confirm_button(add_item("confirm_button", price_.add<PushButton>(ButtonImages{
                                                    popup_picture("mng_button"), "", {154, 56}}))),
      close_button(add_item("close_button", dialog.add<PushButton>(ButtonImages{
                                                ui_picture("buttons_close"), "", {34, 34}}))),
      practice_(practice),
      params_(std::move(params)) {
    name = "minigame_dialog";
    set_position(parent.to_local(Screen::centre));
    add_price();
    close_button.set_position({112, -116});
    confirm_button.onRelease = [this] { confirm(); };
    close_button.onRelease = [this] { close(); };
    show();
}

/// Returns the place of the price on it.
Group& MinigameDialog::add_card(int minigame) {
    dialog.set_position({6, 5});
    dialog.visible = false;
    add_image("background", dialog, {popup_picture("bg_minigame"), 271, 332});
    add_image("minigame", dialog, {popup_picture(minigame_def[minigame]), 181, 95, -5, -10});
    return placed(add_group("button", dialog), {.x = price_place.x, .y = price_place.y});
}

void MinigameDialog::add_price() {
    auto& text = price_.add<Text>(fmt::format("= {}", practice_.minigame_price),
                                  rounded_text(40, price_blue));
    add_item("text", text).x = -3;
    // Both pictures are placed from the text's measured width, so any price fits. A width of 60
    // puts the lock at -51.5 and the star at 49.
    add_image("lock", price_, {popup_picture("lock"), 27, 39, -text.width / 2 - 21.5, -1});
    add_image("star", price_, {ui_picture("star3"), 36, 34, text.width / 2 + 19, -1});
}

void MinigameDialog::show(Millis time) {
    // If the screen is dark already, this veil fades to 0 instead of adding a second layer of
    // darkness. The tween still takes `time`, and the card opens after it in either case.
    const bool dimmed_already = practice_.lib_coins._darkness && darkness.alpha < 1;
    transition =
        animate(darkness).to({.alpha = dimmed_already ? 0 : 1}, time).call([this] { open_card(); });
}

void MinigameDialog::open_card() {
    practice_.lib_coins._darkness = true;
    pop_up_card(*this, dialog).call([this] { point_out_price(); });
}

void MinigameDialog::point_out_price() {
    // A quick finger has pressed the price already, and its bounce must run to its end.
    if (price_.effect.running()) return;
    ui_effects::bounce(price_,
                       {.times = {100, 50, 50, 50, 50}, .scales = {1.1, 0.9, 1.05, 0.95, 1}});
}

/// Ends the opening, however far it has come, and starts a sequence on the card.
Tween MinigameDialog::take_over_card() {
    // Without this, a veil still darkening would go on to open the card in the middle of its
    // closing.
    transition.cancel();
    return ui_effects::take_over(dialog);
}

void MinigameDialog::hide() {
    take_over_card().to({.scale_x = 0.5, .scale_y = 0.01}, 300ms).hide();
}

void MinigameDialog::enable_buttons(bool enabled) {
    confirm_button.isEnabled = close_button.isEnabled = enabled;
}

void MinigameDialog::confirm() {
    core.sounds.play_sound("mg_unlock");
    // Locked until the press has played, so that a second tap can't start another payment.
    enable_buttons(false);
    ui_effects::press(price_).call([this] { pay_or_refuse(); });
}

void MinigameDialog::pay_or_refuse() {
    // Having exactly the price is enough. On refusal the dialog stays open and the buttons work
    // again.
    if (practice_.lib_coins.get_coins() < practice_.minigame_price) {
        price_.transition = animate(price_).steps(too_dear);
        return enable_buttons(true);
    }
    destroy();
    practice_.lib_coins._darkness = false;
    if (params_.confirm_callback) params_.confirm_callback();
}

void MinigameDialog::close() {
    core.sounds.buttonSound();
    enable_buttons(false);
    ui_effects::press(close_button).call([this] { fold_away(); });
}

void MinigameDialog::fold_away() {
    // The veil and the card take the same 300 ms, so the cancel callback runs when both are about
    // gone.
    darkness.transition = animate(darkness).to({.alpha = 0}, 300ms);
    take_over_card().to({.scale_x = 0.5, .scale_y = 0}, 300ms).call([this] {
        practice_.lib_coins._darkness = false;
        if (params_.cancel_callback) params_.cancel_callback();
        destroy();
    });
}

}  // namespace zarvelo
