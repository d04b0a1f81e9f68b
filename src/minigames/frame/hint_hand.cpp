/*
 * Animates a hand that comes to a spot, presses it so that rings light up, and lifts again.
 * `appear` creates the animation and returns it; `press` and `lift` append their steps to it, so
 * they must be called in the order of the movement. `dismiss` fades out the whole object.
 */
#include "minigames/frame/hint_hand.hpp"

#include <fmt/core.h>

namespace zarvelo {
namespace {

constexpr double lifted = 10;

}  // namespace

HintHand::HintHand(Group& parent, Core& core)
    : Object(parent, core), hand_(add_image("hand", *this, {"images/hint/hint_hand.png", 51, 57})) {
    hand_.alpha = 0;
}

Image& HintHand::add_ring(int number) {
    const std::string image = fmt::format("images/hint/hint_tuch_{:02}.png", number);
    return add_image(fmt::format("ring_{}", number), *this,
                     {.image = image, .width = 33, .height = 33, .alpha = 0});
}

Tween HintHand::appear(Point spot, Millis delay, std::optional<Point> from) {
    for (Image* ring : rings_) ring->set_position(spot);
    const Point start = from.value_or(spot + reach);

    Tween show = animate(hand_);
    // Kept so that `dismiss` can cancel the movement.
    hand_.transition = show;
    return show.set({.x = start.x, .y = start.y, .rotation = lifted})
        .wait(delay)
        .to({.alpha = 1}, 200ms, easing::in_sine);
}

void HintHand::press(Tween& show, Millis ring_time, Callback touched) {
    show.to({.rotation = 0}, 200ms, easing::out_sine).call(std::move(touched));
    for (Image* ring : rings_) show.on(*ring).to({.alpha = 1}, ring_time, easing::in_sine);
    show.on(hand_).call([this] {
        for (Image* ring : rings_) {
            // The rings fade in animations of their own, so steps added to `show` afterwards do
            // not wait for them.
            ring->transition = animate(*ring).wait(50ms).to({.alpha = 0}, 250ms, easing::out_sine);
        }
    });
}

void HintHand::lift(Tween& show) {
    show.on(hand_).wait(200ms).to({.rotation = lifted}, 250ms, easing::out_quart);
}

void HintHand::dismiss() {
    // Only the first call has an effect, so the fade is not restarted.
    if (std::exchange(dismissed_, true)) return;
    transition =
        animate(*this).to({.alpha = 0}, 250ms).hide().call([this] { hand_.transition.cancel(); });
}

}  // namespace zarvelo
