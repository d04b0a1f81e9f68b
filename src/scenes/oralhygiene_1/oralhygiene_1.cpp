/*
 * Leads the player from the shelves to a filled tube. Pieces report their arrival through
 * `count_in`; when the count matches the recipe, the cap closes and the tube is beckoned. The hint
 * and a press on the button both read the same progress and point at the next step. Mixing starts
 * only with a full jar, a closed cap and a placed tube, and a timer then completes the room.
 */
#include "scenes/oralhygiene_1/oralhygiene_1.hpp"

#include "game/practice.hpp"
#include "scenes/oralhygiene_1/water_bottle.hpp"

namespace zarvelo {
namespace {

/// The middle of a slot, counted from 0, when the upper shelf has `upper` of the seven.
Point slot_place(int slot, int upper) {
    // With 3 on the upper shelf, slot 2 is its last place, at x = -80 + 160 = 80, and slot 3 is
    // the first of four below, at x = -100. The spacing is made for shelves of three or four.
    const bool above = slot < upper;
    const int count = above ? upper : 7 - upper;
    const int index = above ? slot : slot - upper;
    const double x = count == 4 ? -100 + 70 * index : -80 + 80 * index;
    return Screen::centre + Point{x, above ? -86.0 : -2.0};
}

}  // namespace

// The recipe is initialised first because the board and the blender read it. The tube receives the
// room before `shelf_` exists, so its constructor must not ask for a `piece`.
OralHygiene1::OralHygiene1(Group& parent, Practice& practice)
    : TreatmentScene(parent, practice,
                     {.tag = "Oralhygiene 1:",
                      .finish_line = "finished delay",
                      .background = "images/toothpaste/bg.png"}),
      recipe(draw_recipe(random())),
      board(add_item("board", back.add<RecipeBoard>(core, recipe))),
      blender(add_item("blender", front.add<Blender>(core, recipe.colour()))),
      tube(add_item("tube", add_group("tube_layer", ui).add<Tube>(*this))) {
    practice.toothpaste_color = recipe.colour();
    fill_shelves();
    blender.on_button_pressed = [this] { button_pressed(); };
    next_button.params.next_scene = "oralhygiene_2";

    // The tube and the buttons stay within reach while the water is poured.
    tube.parent()->to_back();
    // Comes after the tube's layer was sent back, so that the blocker ends up beneath that layer
    // too.
    ui.insert(no_touch, 0);
}

void OralHygiene1::fill_shelves() {
    const int upper = random().between(3, 4);
    for (int slot = 0; const Ingredient ingredient : shuffled_ingredients(random())) {
        // The slot moves on here, so the names below count from 1: slot 0 holds `item_1`, unless
        // it holds the bottle.
        const Point place = slot_place(slot++, upper);
        if (ingredient == Ingredient::water) {
            shelf_.push_back(&add_item("bottle", back.add<WaterBottle>(*this, place)));
        } else {
            shelf_.push_back(&add_item(fmt::format("item_{}", slot),
                                       back.add<Flavour>(*this, ingredient, place)));
        }
    }
}

ShelfPiece& OralHygiene1::piece(Ingredient ingredient) const {
    // Relies on the shelves holding each ingredient once, as `fill_shelves` leaves them; the
    // result of the search is not checked.
    return **std::ranges::find(shelf_, ingredient, &ShelfPiece::ingredient);
}

void OralHygiene1::count_in(Ingredient part) {
    // Counted before the tick is drawn, so two ticks may both end with a full jar. The second then
    // finds the cap closing and stops in `close_full_jar`.
    ++parts_in_jar_;
    board.tick_off(part).call([this] { close_full_jar(); });
}

void OralHygiene1::close_full_jar() {
    if (!jar_is_full() || !blender.is_open()) return;
    blender.close_cap().call([this] {
        if (!tube.is_placed()) tube.beckon();
    });
}

void OralHygiene1::give_hint() {
    if (!jar_is_full()) return shelf_wave();
    tube.is_placed() ? blender.beckon_button() : tube.beckon();
}

void OralHygiene1::shelf_wave() {
    if (!piece(Ingredient::water).on_shelf()) return;
    Millis delay{};
    for (ShelfPiece* piece : shelf_) piece->hop(delay += 100ms);
}

// Pressed too early, the button points at what is missing.
void OralHygiene1::button_pressed() {
    // The order matters: parts first, then the tube, then the cap. A tube that is neither placed
    // nor at rest is not beckoned.
    if (!jar_is_full()) {
        shelf_wave();
    } else if (!tube.is_placed() && tube.at_rest()) {
        tube.beckon();
    } else if (blender.is_open()) {
        blender.beckon_cap();
    } else if (tube.is_placed()) {
        mix();
    }
}

void OralHygiene1::mix() {
    mixing_started_ = true;
    hint(false);
    // A blocker of its own: the bottle may be about to land, and then lifts `no_touch`.
    add_item("mixing_blocker", add_touch_blocker(ui));
    blender.mix(tube.shell());
    tube.fill();
    // Leaves a second after the tube is full before the blocker goes and the room completes.
    timers["finish_delay"] = after(Tube::time_to_fill + 1000ms, [this] { finish(); });
}

void OralHygiene1::finish() {
    destroy_item("mixing_blocker");
    blender.switch_off();
    complete();
}

}  // namespace zarvelo
