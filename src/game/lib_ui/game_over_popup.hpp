#pragma once

#include "core/lib_object.hpp"
#include "platform/widgets/push_button.hpp"

namespace zarvelo {

class MinigameDialog;
class StarCounter;
struct Practice;

/// The end of a mini-game's run: the score, and the choice between the reception and paying for
/// another run. While it is up it takes every touch, and answers the back key in place of the
/// scene.
class GameOverPopup : public Object {
public:
    GameOverPopup(Group& parent, int score, StarCounter& star_counter, bool dark_now,
                  Callback replay_callback);

    Rect& darkness;
    Group& dialog = add_group("dialog");
    Image& frame;
    PushButton& close_button;
    PushButton& replay_button;
    /// The question of the price, while it is open.
    Weak<MinigameDialog> popup;

    /// Waits for `time`, dims the screen in `time`, and pops the dialog up.
    void show(Millis time = 300ms);

private:
    void on_destroy() override;
    void add_texts(int score);
    Tween choose(PushButton& button);
    Tween fold_dialog(Millis delay);
    void close();
    void replay();
    void ask_price();
    void pay();
    void leave();

    StarCounter& star_counter_;
    Practice& practice_;
    Callback replay_callback_;
};

/// Opens the popup just below the star counter's pill, raises the price of a replay and counts the
/// visit as won. With `dark_now` the screen is dim at once. `replay_callback` is called when the
/// player has paid and the popup is gone; every other way out leads to the reception.
GameOverPopup& game_over_popup(int score, StarCounter& star_counter, bool dark_now,
                               Callback replay_callback);

}  // namespace zarvelo
