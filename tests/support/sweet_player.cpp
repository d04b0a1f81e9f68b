/*
 * Plays the sweets minigame by reading the panel for what is wanted, or by missing on purpose.
 */
#include "support/sweet_player.hpp"

namespace zarvelo {

void SweetPlayer::play_well() {
    game_.wait(400ms);
    const SweetLevel& level = scene().level();
    const auto wanted = std::ranges::find(level.header.slots(), false, &TargetPanel::Slot::found);
    game_.tap(level.search.shelves.copies_in_view(wanted->id).at(0).bounds().centre());
}

void SweetPlayer::play_badly() {
    tap_wrong(1);
    await("the lock-out to end", [this] { return !scene().lock_out.locked(); });
}

void SweetPlayer::tap_wrong(int times, Millis pause) {
    for (int i = 0; i < times; ++i) {
        game_.wait(pause);
        // x runs from 20 to 300 in steps of 20, then starts over; the count carries on between
        // calls.
        game_.tap(Point{20.0 + 20 * (wrong_taps_++ % 15), 460});
    }
}

}  // namespace zarvelo
