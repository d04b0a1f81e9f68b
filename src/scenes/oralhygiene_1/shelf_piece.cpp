/*
 * Handles the pieces on the shelves: how they hop, change layers when carried, and how a flavour
 * gets into the blender. Picking up a flavour opens or closes the cap according to the recipe, and
 * lifting the finger then decides between the jar and the way back. A flavour that goes in is
 * counted by the room only when its fall has ended.
 */
#include "scenes/oralhygiene_1/shelf_piece.hpp"

#include "core/core.hpp"
#include "game/patient.hpp"
#include "scenes/oralhygiene_1/oralhygiene_1.hpp"
#include "scenes/oralhygiene_1/pictures.hpp"

namespace zarvelo {
namespace {

// Has entries for the six flavours only, so water must not be passed.
constexpr Size size_of(Ingredient flavour) {
    constexpr Numbered<Size, 6> sizes{
        {{{39, 36}, {59, 28}, {45, 43}, {50, 37}, {45, 43}, {50, 22}}}};
    return sizes[static_cast<int>(flavour)];
}

}  // namespace

ShelfPiece::ShelfPiece(Group& parent, OralHygiene1& room, Ingredient ingredient, Point start)
    : Draggable(parent, room, start, {5, 7}),
      ingredient(ingredient),
      room(room),
      blender(room.blender) {
    reach = 28;
}

void ShelfPiece::hop(Millis delay) {
    // A running hop also makes on_shelf() false, so a second call cannot start another one on top
    // of it.
    if (!on_shelf()) return;
    hop_ = animate(*this).wait(delay).to({.y = start.y - 20}, 200ms).to({.y = start.y}, 250ms);
}

void ShelfPiece::on_pick_up() {
    // The hop would otherwise go on setting y and pull the piece away from the finger.
    hop_.cancel();
    room.front.insert(*this);
    core.sounds.buttonSound();
}

void ShelfPiece::on_home() {
    core.sounds.play_sound("wooden_shelf");
    room.back.insert(*this);
}

// A lower picture is moved down by half of what it lacks in height. The watermelon is 28 high, so
// it sits (45 - 28) / 2 = 8.5 below the slot's middle and its bottom meets the slot's.
Flavour::Flavour(Group& parent, OralHygiene1& room, Ingredient ingredient, Point slot)
    : ShelfPiece(parent, room, ingredient,
                 slot + Point{0, (slot_height - size_of(ingredient).height) / 2}),
      needed_(room.recipe.needs(ingredient)) {
    const std::string picture = fmt::format("item{}", static_cast<int>(ingredient));
    add_image(picture, *this, toothpaste_picture(picture, size_of(ingredient)));
}

// The cap says whether this is one of the right ones.
void Flavour::on_pick_up() {
    ShelfPiece::on_pick_up();
    // From here on the cap belongs to the mixing, and a carried fruit no longer moves it.
    if (room.mixing_started()) return;
    if (needed_) {
        blender.open_cap();
    } else if (blender.is_open()) {
        blender.close_cap();
    }
}

void Flavour::on_finger_up() {
    const bool goes_in = needed_ && blender.is_open() && Blender::over_jar(position());
    goes_in ? drop_into_jar() : release_tool();
}

void Flavour::drop_into_jar() {
    let_go();
    room.hint(false);
    snap();
    // The piece takes no more touches while it falls, so it cannot be caught halfway and counted
    // all the same.
    on_touch = nullptr;
    // It first moves to a point 60 above the mouth, so that it enters the jar from above wherever
    // it was let go.
    transition =
        animate(*this)
            .to({.x = Blender::mouth.x, .y = Blender::mouth.y - 60}, 200ms, easing::in_out_sine)
            .to([this] { return blender.take_in(*this); }, 300ms, easing::in_out_sine)
            .call([this] {
                core.sounds.play_sound("in_mixer");
                room.count_in(ingredient);
            });
}

}  // namespace zarvelo
