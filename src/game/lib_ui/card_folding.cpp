/*
 * Folds a popup's card away in timed tweens; a dismissal fades the veil meanwhile.
 */
#include "game/lib_ui/card_folding.hpp"

#include "core/ui_effects.hpp"

namespace zarvelo {

Tween fold_card(Group& card, double height, Millis delay) {
    // Dividing by the height makes the strip 10 high for any card: 10 / 270 is about 0.037. The
    // height must not be 0.
    return ui_effects::take_over(card).wait(delay).to({.scale_x = 0.5, .scale_y = 10 / height},
                                                      350ms, easing::out_sine);
}

Tween dismiss_card(Rect& veil, Group& card, double height) {
    veil.transition = animate(veil).to({.alpha = 0}, 300ms, easing::out_sine);
    return fold_card(card, height, 200ms)
        .to({.scale_x = 0.01, .scale_y = 0, .alpha = 0}, 150ms, easing::out_sine);
}

}  // namespace zarvelo
