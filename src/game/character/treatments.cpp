// The rooms size their progress bars on the number of strokes that a tooth takes. Those numbers
// follow from the rounding of `1 - count / 100.0`, so the arithmetic must stay just as it is.

#include "core/core.hpp"
#include "game/character/character.hpp"
#include "game/character/pictures.hpp"
#include "platform/particles/emitter.hpp"

namespace zarvelo {

// Gives null both for an empty slot and for a layer that has no picture at present, so callers may
// dereference `slot` once they have a picture in hand.
Image* Character::layer_image(MaybeSlot slot, ToothLayer layer) const {
    return slot ? teeth_[*slot].layers[static_cast<int>(layer)].image.get() : nullptr;
}

// A layer is handed out only while its picture exists, so callers can use `image` without another
// test.
Character::Layer* Character::find_layer(MaybeSlot slot, ToothLayer layer) {
    return layer_image(slot, layer) ? &teeth_[*slot].layers[static_cast<int>(layer)] : nullptr;
}

// The whole layer entry is replaced, which sets its stroke count and `finishing` flag back for a
// new treatment. Slot 5 with layer number 3 is filed as "tooth_5_3", while glue has a key without
// a number.
Image& Character::add_tooth(Slot slot, ToothLayer layer) {
    const int number = static_cast<int>(layer);
    std::string key = layer == ToothLayer::glue ? fmt::format("glue_{}", slot)
                                                : fmt::format("tooth_{}_{}", slot, number);
    Image& image = add_image(key, jaw(jaw_of_slot(slot)), tooth_picture(slot, layer));
    teeth_[slot].layers[number] = {.image = image};
    record.tooth[slot].set(layer);
    return image;
}

// The record is cleared even if no picture was there, so the two can't disagree afterwards.
void Character::remove_layer(Slot slot, ToothLayer layer) {
    if (Image* image = layer_image(slot, layer)) image->remove();
    record.tooth[slot].clear(layer);
}

bool Character::brush_tooth(MaybeSlot slot) {
    Layer* dirt = find_layer(slot, ToothLayer::tooth_orange);
    if (!dirt) return false;
    // Each stroke takes off 0.02. From count 0 and full alpha, a double holds slightly less than
    // 0.1 at count 90, so 45 strokes return true and the 46th call removes the dirt.
    if (dirt->image->alpha >= 0.1) {
        dirt->count += 2;
        dirt->image->alpha = 1 - dirt->count / 100.0;
        if (Image* face = layer_image(slot, ToothLayer::sad)) face->alpha = dirt->image->alpha;
        return true;
    }
    // Both layers must be cleared first, because `tooth_finished` gives up while the record still
    // holds an ailment.
    remove_layer(*slot, ToothLayer::tooth_orange);
    remove_layer(*slot, ToothLayer::sad);
    tooth_finished(slot);
    return false;
}

// Works on one layer per call: the coating goes first, and only a later call reaches the plaque.
// `force` drops the coating at once but has no effect on plaque.
bool Character::clean_tooth(MaybeSlot slot, bool force) {
    Layer* coating = find_layer(slot, ToothLayer::tooth_yellow);
    if (!coating) return clean_plaque(slot);
    if (coating->image->alpha >= 0.2 && !force) {
        coating->count += 4;
        coating->image->alpha = 1 - coating->count / 100.0;
        return true;
    }
    // No sparkle and no sound: all sixteen coatings may go in one frame.
    remove_layer(*slot, ToothLayer::tooth_yellow);
    return false;
}

bool Character::clean_plaque(MaybeSlot slot) {
    Layer* plaque = find_layer(slot, ToothLayer::tooth_plaque);
    if (!plaque) return false;
    if (plaque->image->alpha >= 0.2) {
        plaque->count += 4;
        // Full plaque fades from 1 by 0.04 a stroke, thin plaque from 0.4 by 0.01. In doubles,
        // thin plaque is exactly 0.2 at count 80 and so takes one more stroke, 21 against 20.
        plaque->image->alpha = record.tooth[*slot].has(ToothLayer::full_plaque)
                                   ? 1 - plaque->count / 100.0
                                   : 0.4 - plaque->count / 400.0;
        return true;
    }
    tooth_finished(slot);
    remove_layer(*slot, ToothLayer::tooth_plaque);
    return false;
}

bool Character::remove_tartar(MaybeSlot slot) {
    return wear_off(slot, ToothLayer::tooth_tartar, 0.3);
}

bool Character::whiten_tooth(MaybeSlot slot) {
    if (layer_image(slot, ToothLayer::yellow)) log_("WHITENING TOOTH {}", *slot);
    return wear_off(slot, ToothLayer::yellow, 0.4);
}

// Takes off 0.01 per call until alpha is below `threshold`, then fades out the rest by itself.
// With 0.3, count 70 still passes and count 71 gives 0.29, so the 72nd call starts the fade.
bool Character::wear_off(MaybeSlot slot, ToothLayer layer, double threshold) {
    Layer* worn = find_layer(slot, layer);
    if (!worn || worn->finishing) return false;
    Image& image = *worn->image;
    if (image.alpha >= threshold) {
        image.alpha = 1 - ++worn->count / 100.0;
        return true;
    }
    // The picture can still be found during the 250 ms fade, and without this flag each further
    // call would restart it and report the tooth again.
    worn->finishing = true;
    image.transition = animate(image).to({.alpha = 0}, 250ms).remove();
    // The record is cleared now, not when the fade ends, so that `tooth_finished` no longer counts
    // this layer.
    record.tooth[*slot].clear(layer);
    tooth_finished(slot);
    return false;
}

bool Character::plaque_tooth(MaybeSlot slot) {
    Layer* plaque = find_layer(slot, ToothLayer::tooth_plaque);
    if (!plaque) return false;
    Image& image = *plaque->image;
    const bool heavy = record.tooth[*slot].has(ToothLayer::full_plaque);
    if (image.alpha < (heavy ? 0.9 : 0.32)) {
        // The condition covers both `heavy` and a start from 0. Thin plaque goes 0, 0.1, 0.13 and
        // so on to 0.34, where the strokes end and the tween settles it at 0.4.
        image.alpha += heavy || image.alpha == 0 ? 0.1 : 0.03;
        return true;
    }
    if (!std::exchange(plaque->finishing, true)) {
        image.transition = animate(image).to({.alpha = heavy ? 1 : 0.4}, 250ms, easing::in_sine);
        tooth_finished(slot);
    }
    return false;
}

void Character::remove_hole(MaybeSlot slot) {
    if (Image* hole = layer_image(slot, ToothLayer::hole)) {
        hole->transition =
            animate(*hole).set({.alpha = 0}).call([this, slot] { tooth_finished(slot); });
    }
}

// Celebrates only if no recorded ailment still has a picture. The sparkle starts at the existing
// picture with the highest layer number, which may be one that is just fading out. An empty slot
// finds no picture and ends quietly.
void Character::tooth_finished(MaybeSlot slot) {
    const Image* topmost = nullptr;
    for (int number = 1; number <= tooth_layer_count; ++number) {
        const ToothLayer layer{number};
        const Image* image = layer_image(slot, layer);
        if (!image) continue;
        const bool ailment = layer >= ToothLayer::tooth_orange && layer <= ToothLayer::tooth_yellow;
        if (ailment && record.tooth[*slot].has(layer)) return;
        topmost = image;
    }
    if (!topmost) return;
    emitters_.finished.start_at(to_local(topmost->to_content()));
    core.sounds.play_sound("success_tooth");
    log_("Tooth finished: {}", *slot);
}

std::optional<ToothData> Character::get_tooth_data(MaybeSlot slot) const {
    if (!layer_image(slot, ToothLayer::black)) return std::nullopt;
    return tooth_slots[*slot];
}

void Character::set_tooth_visible(MaybeSlot slot, bool shown) {
    for (const ToothLayer layer : {ToothLayer::tooth, ToothLayer::black}) {
        if (Image* image = layer_image(slot, layer)) image->visible = shown;
    }
}

void Character::hide_black_tooth(MaybeSlot slot) {
    if (layer_image(slot, ToothLayer::black)) set_tooth_visible(slot, false);
}

void Character::show_black_tooth(MaybeSlot slot) {
    set_tooth_visible(slot, true);
}

std::optional<ToothData> Character::remove_tooth(MaybeSlot slot) {
    // Must come before the removal, since `get_tooth_data` knows a tooth by its black layer.
    const auto pulled = get_tooth_data(slot);
    if (!pulled) return std::nullopt;
    remove_layer(*slot, ToothLayer::black);
    // What was under the black layer waits in the gum, to come back as the new tooth.
    if (Image* tooth = layer_image(slot, ToothLayer::tooth)) {
        // A tooth 40 high is shifted by 31 times the direction of its gum. `grow_tooth` undoes
        // this by going to the slot's own `y`.
        tooth->y += towards_gum(jaw_of_slot(*slot)) * (tooth->height / 2 + 11);
        tooth->scale_y = 0.5;
        // So high up, an upper tooth would show through the eye.
        tooth->alpha = 0;
    }
    return pulled;
}

void Character::grow_tooth(MaybeSlot slot) {
    Image* tooth = layer_image(slot, ToothLayer::tooth);
    if (!tooth) return;
    show_black_tooth(slot);
    // Two tweens share the tooth: this one shows it from 700 to 800 ms, while the other moves and
    // stretches it from 500 to 1000 ms. The slot in the timer's key lets several teeth grow at
    // once.
    tooth->transition = animate(*tooth).wait(700ms).to({.alpha = 1}, 100ms);
    timers[fmt::format("tooth_grow_{}", *slot)] =
        animate(*tooth)
            .wait(500ms)
            .call([this] { core.sounds.play_sound("new_tooth"); })
            .to({.y = tooth_slots[*slot].y, .scale_y = 1}, 500ms, easing::in_sine)
            .call([this, slot] { tooth_finished(slot); });
}

}  // namespace zarvelo
