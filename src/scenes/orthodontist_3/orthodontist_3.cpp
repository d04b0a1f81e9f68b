/*
 * Offers ten colours of rubber band and puts them on the teeth. A band arrives in two ways, by a
 * tap on a tooth while a piece is selected or by a piece dropped on it, and both end in put_band,
 * the one place where progress is counted. The selection is shared with the pieces, which change
 * it themselves.
 */
#include "scenes/orthodontist_3/orthodontist_3.hpp"

#include "core/core.hpp"
#include "scenes/orthodontist_3/rubber.hpp"

namespace zarvelo {

Orthodontist3::Orthodontist3(Group& parent, Practice& practice)
    : Surgery(parent, practice,
              {.tag = "Orthodontist 3:", .finish_line = "ORTHODONTIST 3 FINISHED"}),
      bar(progress_bars.add_bar("rubber", patient.record.braced_teeth(),
                                patient.record.braced_teeth() * 50ms)),
      selection(add_item("selection", front.add<Selection>(core))) {
    for (int colour = 1; colour <= colour_count; ++colour) {
        auto& rubber = front.add<Rubber>(*this, colour, home_of(colour));
        rubbers_.push_back(&add_item(fmt::format("rubber_{}", colour), rubber));
    }
    watch_taps_on_teeth();

    next_button.params.next_scene = "reception";
    next_button.params.coins = 2;
    next_button.params.delay = 1300ms;
    next_button.params.callback = [this] { clear_table(); };
}

// Two rows of five, the second between the pieces of the first.
Point Orthodontist3::home_of(int colour) const {
    // On a screen 480 wide the gap is 60. The first row is then shifted by 15 - 60 = -45 and the
    // second by 28 - 30 = -2, which puts it 43 further right.
    const double gap = (screen().width() - 180) / 5;
    const int column = (colour - 1) % 5 + 1;
    const Point grid{screen().left() + column * (Rubber::diameter + gap), table.y};
    return grid + (colour <= 5 ? Point{15 - gap, 40} : Point{28 - gap / 2, 80});
}

void Orthodontist3::watch_taps_on_teeth() {
    Rect& watcher = add_item("touch", add_touch_blocker(ui));
    watcher.to_back();
    watcher.on_touch = [this](const Touch& touch) {
        if (!touch.began() || !selection.piece()) return false;
        const auto slot = patient.get_tooth(touch.position);
        // The slot may be empty, and can_add_rubber must refuse it then, because it is read right
        // after.
        if (patient.can_add_rubber(slot)) put_band(*slot, selection.piece()->id);
        return false;
    };
}

void Orthodontist3::put_band(Slot slot, int colour) {
    core.sounds.play_sound("rubber");
    // A false result means that no band was added, as when only the colour changes, so that a
    // tooth isn't counted twice.
    if (!patient.add_rubber(slot, colour)) return;
    bar.increase();
    check_game_completed();
}

void Orthodontist3::give_hint() {
    if (selection.piece()) return;
    for (Rubber* rubber : rubbers_) rubber->beckon();
}

// A selected piece gets 300ms to settle before the others go. The last colour leaves first, after
// 100ms, and the first one last, after 1000ms.
void Orthodontist3::clear_table() {
    const Millis pause = selection.piece() ? 300ms : 0ms;
    selection.deselect();
    timers["end_animation"] = after(pause, [this] {
        for (Rubber* rubber : rubbers_) rubber->leave((colour_count + 1 - rubber->id) * 100ms);
    });
}

}  // namespace zarvelo
