/*
 * Runs the water bottle's single pouring. Moving it over the open jar starts pour(), which tilts
 * the bottle, crossfades its three pictures and schedules the drops. The last drop sends the
 * bottle home and counts the water in. Touches are blocked from the start of pour() until
 * on_home().
 */
#include "scenes/oralhygiene_1/water_bottle.hpp"

#include "scenes/oralhygiene_1/oralhygiene_1.hpp"
#include "scenes/oralhygiene_1/pictures.hpp"

namespace zarvelo {
namespace {

/// From the tilted bottle's position.
constexpr Point spout{-23, -1};

}  // namespace

WaterBottle::WaterBottle(Group& parent, OralHygiene1& room, Point slot)
    : ShelfPiece(parent, room, Ingredient::water, slot),
      emptied_(add_image("emptied", *this, toothpaste_picture("bottle", {30, 50}))),
      pouring_(add_image("pouring", *this, toothpaste_picture("bottle2", {51, 45}, {3, 0}))),
      full_(add_image("full", *this, toothpaste_picture("bottle1", {51, 45}))) {
    emptied_.set({.scale = 0.9, .alpha = 0});
    // The turn of 71 all but cancels the bottle's tilt of -70, so this picture appears upright
    // while pouring.
    pouring_.set({.rotation = 71, .alpha = 0});
}

void WaterBottle::on_touched(const Touch& touch) {
    constexpr std::array phases{"began", "moved", "ended", "cancelled"};
    // The names must follow the order of the touch phases; at() throws for a phase beyond the
    // fourth.
    room.log("Bottle {}", phases.at(static_cast<std::size_t>(touch.phase)));
}

void WaterBottle::on_pick_up() {
    ShelfPiece::on_pick_up();
    if (!poured_) blender.open_cap();
}

void WaterBottle::on_move() {
    if (!poured_ && blender.is_open() && Blender::over_jar(position())) pour();
}

void WaterBottle::pour() {
    // Set before anything moves, so that on_move() cannot start a second pouring and a later
    // pick-up leaves the cap alone.
    poured_ = true;
    snap();
    release_focus();
    room.block_touches(true);
    // The fades wait 300 ms, the time the bottle takes to reach the jar, and then run along with
    // its 250 ms tilt. At 550 ms the full picture is gone and the emptied one begins to show.
    full_.transition = animate(full_).wait(300ms).to({.alpha = 0}, 250ms);
    pouring_.transition =
        animate(pouring_).wait(300ms).to({.alpha = 1}, 250ms).wait(1000ms).to({.alpha = 0}, 2500ms);
    emptied_.transition = animate(emptied_).wait(550ms).to({.alpha = 1}, 3000ms);

    Tween pouring = animate(*this)
                        .to({.x = Blender::mouth.x + 30, .y = Blender::mouth.y - 55}, 300ms)
                        .to({.rotation = -70}, 250ms);
    // The first drop falls at 300 + 250 + 100 = 650 ms, and each further one 450 ms after the one
    // before.
    for (int number = 1; number <= Blender::drops; ++number) {
        pouring.wait(number == 1 ? 100ms : 450ms).call([this, number] { drip(number); });
    }
    transition = pouring;
}

void WaterBottle::drip(int number) {
    Tween drop = blender.add_drop(number, position() + spout);
    if (number < Blender::drops) return;
    // Hung on the last drop's own tween, so the bottle leaves and the water counts only when that
    // drop has finished.
    drop.call([this] {
        release_tool();
        room.count_in(ingredient);
    });
}

// Turns the bottle upright again on the way, as pour() has left it tilted.
Tween WaterBottle::way_home() {
    return animate(*this).to({.x = start.x, .y = start.y, .rotation = 0}, 300ms, easing::out_sine);
}

void WaterBottle::on_home() {
    ShelfPiece::on_home();
    room.block_touches(false);
}

}  // namespace zarvelo
