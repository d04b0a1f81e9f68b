#pragma once

#include <array>

#include "core/lib_object.hpp"

namespace zarvelo {

/// The hand that shows how a mini-game is played. The game writes the show from these steps and
/// its own, which move the hand:
///
///     Tween show = hint_hand.appear(spot);
///     hint_hand.press(show, 150ms);
///     show.by({.y = -150}, 250ms).to({.alpha = 0}, 100ms).loop();
class HintHand : public Object {
public:
    /// From the fingertip to the middle of the hand.
    static constexpr Point reach{22, 25};

    HintHand(Group& parent, Core& core);

    /// Behind the rings and the hand, for whatever else the show needs.
    Group& scenery = add_group("scenery");

    /// Begins the show: the rings lie at `spot`, and the hand fades in over it, or at `from`.
    Tween appear(Point spot, Millis delay = 100ms, std::optional<Point> from = std::nullopt);
    /// The finger comes down, `touched` is called, and the rings spread one by one. They fade
    /// during the steps that follow.
    void press(Tween& show, Millis ring_time, Callback touched = {});
    void lift(Tween& show);

    /// Fades away for good. Harmless twice.
    void dismiss();
    bool dismissed() const { return dismissed_; }

private:
    Image& add_ring(int number);

    std::array<Image*, 3> rings_{&add_ring(1), &add_ring(2), &add_ring(3)};
    Image& hand_;
    bool dismissed_ = false;
};

}  // namespace zarvelo
