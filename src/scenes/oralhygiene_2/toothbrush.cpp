/*
 * Brushes the teeth and shows the paste being used up. Each move over a tooth foams, but only one
 * that cleans something fills the bar, and the bar's share in turn places and sizes the blob. The
 * stroke that fills the bar calls finish(), which cleans what is left. The paste colour is read
 * once, in the constructor, and picks both blob and bubbles.
 */
#include "scenes/oralhygiene_2/toothbrush.hpp"

#include "game/particle_types.hpp"
#include "game/practice.hpp"

namespace zarvelo {
namespace {

constexpr ToolDefinition brush{.key = "brush",
                               .shelf_spot = {-20, 63},
                               .on_shelf = {.rotation = -45, .scale_x = -1},
                               .in_hand = {.rotation = -90},
                               .take_up = 250ms,
                               .grip = Point{-38, 0},
                               .work_point = {-8, -45}};

// The bar's goal is this times the number of slots, so progress is a total for the whole mouth.
constexpr int strokes_per_tooth = 20;

// The colour must be 1, 2 or 3, as it picks one of three images.
constexpr ParticleType bubbles_of(int colour) {
    constexpr Numbered<std::string_view, 3> images{{"images/particles/bubble1.png",
                                                    "images/particles/bubble2.png",
                                                    "images/particles/bubble3.png"}};
    return {.image = images[colour],
            .size = {21, 21},
            .life = 1000ms,
            .speed = 5,
            .speed_variation = 15,
            .direction_variation = 360,
            .radius = 20,
            .scale = 0.1,
            .scale_variation = 0.4,
            .scale_in_speed = 0.25,
            .max_scale = 1.5,
            .alpha = 0.5,
            .alpha_variation = 0.5,
            .fade_in_speed = 0.1};
}

ImageDefinition blob_of(int colour) {
    return {.image = fmt::format("images/oralhygiene/toothpaste{}.png", colour),
            .width = 36,
            .height = 16,
            .rotation = 90};
}

}  // namespace

Toothbrush::Toothbrush(Group& parent, Surgery& room)
    : Tool(parent, room, brush, slot_count * strokes_per_tooth),
      lying_(add_image("lying", body, {"images/oralhygiene/toothbrush2.png", 15, 82})),
      in_hand_(add_image("in_hand", body, {"images/oralhygiene/toothbrush1.png", 22, 136})),
      toothpaste_(add_image("toothpaste", body, blob_of(room.practice.toothpaste_color))),
      bubbles_(room.game.add<Emitter>(bubbles_of(room.practice.toothpaste_color), stroke_burst)) {
    show_in_hand(false);
}

// The blob sinks into the bristles as it is used up, and looks the smaller for it on the table.
void Toothbrush::show_in_hand(bool in_hand) {
    in_hand_.visible = in_hand;
    lying_.visible = !in_hand;
    if (in_hand) {
        // The scale is put back to 1 because the table's pose leaves it smaller.
        toothpaste_.set({.x = -10 + 5 * used(), .y = -43, .scale = 1});
        toothpaste_.to_back();
    } else {
        toothpaste_.set(
            {.x = -7, .y = -28, .scale_x = 0.8 - used() / 4, .scale_y = 0.8 - used() / 3});
        toothpaste_.to_front();
    }
}

void Toothbrush::on_pick_up() {
    show_in_hand(true);
}

void Toothbrush::on_move() {
    const auto tooth = patient.get_tooth(work_point());
    // Leaving once the bar is full also keeps finish() from running a second time.
    if (!tooth || bar.is_finished()) return;
    // Comes before the cleaning, so that a tooth that is already clean still foams.
    foam();
    if (!patient.clean_tooth(tooth)) return;
    bar.increase();
    // Called again only to move the blob to match the new state of the bar.
    show_in_hand(true);
    if (bar.is_finished()) finish();
}

void Toothbrush::foam() {
    bubbles_.start_at(work_point());
    room.work_sound.start("brush_teeth_loop");
    // The loop has no end of its own; it falls silent 250 ms after the brush stops moving over
    // teeth.
    room.work_sound.stop_after(250ms);
}

// The last stroke falls on one tooth, so every slot is passed on here to leave none behind.
void Toothbrush::finish() {
    toothpaste_.transition = animate(toothpaste_).to({.alpha = 0}, 250ms, easing::out_sine);
    for (const Slot slot : all_slots) patient.clean_tooth(slot, true);
}

void Toothbrush::on_release() {
    // Ends the sound at once instead of waiting for the 250 ms set in foam().
    room.work_sound.stop();
    show_in_hand(false);
}

}  // namespace zarvelo
