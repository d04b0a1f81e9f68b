/*
 * Animates the selected rubber together with a shadow and a glow. `select` lifts the piece, fades
 * both images in and starts a one-second timer whose callback reads `piece_`. `deselect` and
 * `carry_off` therefore clear `piece_` and cancel that timer together; the first tweens the piece
 * back to its `start`, the second leaves its position alone.
 */
#include "scenes/orthodontist_3/selection.hpp"

#include "core/core.hpp"
#include "scenes/orthodontist_3/rubber.hpp"

namespace zarvelo {

Selection::Selection(Group& parent, Core& core)
    : Object(parent, core),
      shadow_(add_image("rubber_shadow", *this, {"images/orthodontist/rubber_shadow.png", 26, 26})),
      glow_(add_image("rubber_glow", *this, {"images/orthodontist/rubber_glow.png", 45, 45})) {
    shadow_.alpha = glow_.alpha = 0;
}

void Selection::select(Rubber& piece) {
    piece_ = &piece;
    core.sounds.play_sound("color_select");
    const Point home = piece.start;
    piece.transition =
        animate(piece).to({.y = home.y - 20}, 300ms, easing::in_sine).by({.y = 3}, 740ms);
    shadow_.set_position(home);
    shadow_.transition = animate(shadow_).to({.alpha = 1}, 300ms, easing::in_sine);
    glow_.set({.x = home.x, .y = home.y - 20, .alpha = 0});
    glow_.transition =
        animate(glow_).wait(100ms).to({.y = home.y - 18, .alpha = 1}, 300ms, easing::in_sine);
    timers["floating"] = every(1000ms, [this] {
        bob(*piece_);
        bob(glow_);
    });
}

// The two legs take 980 ms, so they end just before the 1000 ms timer starts the next bob. Heights
// count from the piece's `start`, not from where the node is now, so repeated bobs don't drift.
void Selection::bob(Node& node) const {
    const double home_y = piece_->start.y;
    node.transition = animate(node).to({.y = home_y - 22}, 490ms).to({.y = home_y - 18}, 490ms);
}

void Selection::deselect() {
    if (!piece_) return;
    // `piece_` is cleared at once, so a second call returns early while the piece is still
    // sinking.
    Rubber& piece = *std::exchange(piece_, nullptr);
    cancel_timer("floating");
    piece.transition =
        animate(piece).to({.y = piece.start.y}, 300ms, easing::out_sine).call([this] {
            core.sounds.play_sound("tools_on_shelf");
        });
    glow_.transition = animate(glow_).to({.alpha = 0}, 250ms, easing::out_sine);
    shadow_.transition = animate(shadow_).wait(100ms).to({.alpha = 0}, 250ms, easing::out_sine);
}

void Selection::carry_off() {
    // Needs a selected piece: unlike `deselect`, it uses the pointer without a null check.
    // Cancelling stops the lift or bob from pulling against the drag.
    std::exchange(piece_, nullptr)->transition.cancel();
    cancel_timer("floating");
    for (Image* part : {&glow_, &shadow_}) {
        part->transition = animate(*part).to({.alpha = 0}, 150ms);
    }
}

}  // namespace zarvelo
