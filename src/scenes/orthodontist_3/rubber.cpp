/*
 * Makes one piece serve both as a button and as something to drag. A finger that stays near the
 * piece's home toggles the selection when it lifts; one that goes further lifts the piece and
 * carries it, and the drop either puts a band on a tooth or sends the piece back. While held, it
 * also brings up the room's bar.
 */
#include "scenes/orthodontist_3/rubber.hpp"

#include <cmath>

#include "core/core.hpp"
#include "game/lib_ui/tool_table.hpp"
#include "scenes/orthodontist_3/orthodontist_3.hpp"

namespace zarvelo {
namespace {

/// A finger that stays this near to the piece's home is tapping it.
constexpr double tap_range = 10;

}  // namespace

Rubber::Rubber(Group& parent, Orthodontist3& room, int id, Point home)
    : Draggable(parent, room, home), id(id), room_(room) {
    add_image("band", *this,
              {fmt::format("images/orthodontist/rubber{}.png", id), diameter, diameter});
    reach = 20;
    set({.y = home.y + 100, .alpha = 0});
    // The pieces come up one after another: the first waits 150ms and the tenth 1500ms. `start`
    // remains the home, though the piece begins 100 below it.
    transition = animate(*this)
                     .wait(id * 150ms)
                     .to({.y = home.y, .alpha = 1}, 300ms, easing::out_sine)
                     .call([this] { core.sounds.play_sound("tools_on_shelf"); });
}

void Rubber::beckon() {
    if (!at_rest()) return;
    transition = animate(*this).wait(id * 100ms).by({.y = -12}, 250ms, easing::there_and_back);
}

void Rubber::leave(Millis delay) {
    transition =
        animate(*this).wait(delay).to({.y = start.y + 100, .alpha = 0}, 300ms, easing::in_sine);
}

bool Rubber::selected() const {
    return room_.selection.piece() == this;
}

void Rubber::on_pick_up() {
    // It may have been caught while it was fading in.
    alpha = 1;
    move_offset = {};
    room_.progress_bars.set_progress_bar(room_.bar);
    // Another piece loses the selection at once. If this one is selected it stays so, because
    // on_finger_up needs to know that in order to turn it off.
    if (!selected()) room_.selection.deselect();
}

void Rubber::follow_finger() {
    const Point away = finger() - start;
    // A finger 8 across and 9 down from home is still tapping, while 11 in either direction is a
    // drag.
    if (std::abs(away.x) <= tap_range && std::abs(away.y) <= tap_range) return;
    // The exchange lets the steps of lifting run only on the first move out of range, not on each
    // later one.
    if (!std::exchange(moved_, true)) {
        if (selected()) room_.selection.carry_off();
        start_lift({7, 5});
    }
    Draggable::follow_finger();
}

void Rubber::on_finger_up() {
    if (moved_) return drop();
    let_go();
    selected() ? room_.selection.deselect() : room_.selection.select(*this);
}

void Rubber::drop() {
    const auto slot = room_.patient.get_tooth(to_content());
    if (!room_.patient.can_add_rubber(slot)) return release_tool();
    // The band stays on the tooth, so the piece doesn't travel back: it is put at its home at once
    // and pops up there as a new one.
    let_go();
    moved_ = false;
    set_position(start);
    core.sounds.play_sound("tools_on_shelf");
    replenish(*this);
    room_.put_band(*slot, id);
}

Tween Rubber::way_home() {
    return animate(*this).to({.x = start.x, .y = start.y}, 250ms, easing::out_sine);
}

}  // namespace zarvelo
