#pragma once

#include "core/lib_object.hpp"
#include "platform/widgets/push_button.hpp"

namespace zarvelo {

struct Practice;

struct MinigameDialogParams {
    /// From 1 to 3.
    int minigame = 1;
    /// The player has enough stars and wants to pay. Taking them is the caller's business.
    Callback confirm_callback;
    Callback cancel_callback;
};

/// The card that asks `minigame_price` stars for another go. It destroys itself on either answer.
class MinigameDialog : public Object {
public:
    MinigameDialog(Group& parent, Practice& practice, MinigameDialogParams params);

    Rect& darkness;
    /// The card.
    Group& dialog = add_group("dialog");

private:
    Group& price_;

public:
    PushButton& confirm_button;
    PushButton& close_button;

    /// Dims the screen in `time`, and then pops the card up.
    void show(Millis time = 300ms);
    void hide();

private:
    Group& add_card(int minigame);
    void add_price();
    void open_card();
    void point_out_price();
    void enable_buttons(bool enabled);
    Tween take_over_card();
    void confirm();
    void pay_or_refuse();
    void close();
    void fold_away();

    Practice& practice_;
    MinigameDialogParams params_;
};

}  // namespace zarvelo
