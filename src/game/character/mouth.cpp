/*
 * Switches the patient between the open and the closed view and handles what ails the mouth:
 * breath, tongue coat and lump. Both views exist all the time; alpha shows one of them, and
 * record.closed tells the other methods which.
 */
#include "core/mathlib.hpp"
#include "game/character/character.hpp"
#include "game/character/pictures.hpp"
#include "platform/particles/emitter.hpp"

namespace zarvelo {

void Character::open_mouth() {
    log_("Open mouth");
    if (!alive()) return;
    add_bad_breath();
    closed.alpha = 0;
    opened.alpha = 1;
    record.closed = false;
}

void Character::close_mouth() {
    // The mouth cannot shut on an ejector.
    if (ejector) return;
    log_("Close mouth");
    stop_drops();
    remove_bad_breath(Cured::no);
    closed.alpha = 1;
    opened.alpha = 0;
    record.closed = true;
}

void Character::add_bad_breath() {
    if (!record.disease.bad_breath) return;
    // Clears older puffs before a new start. Cured::no leaves the disease on record, so the breath
    // returns at the next opening.
    remove_bad_breath(Cured::no);
    emitters_.breath.start();
}

void Character::remove_bad_breath(Cured cured) {
    emitters_.breath.stop();
    emitters_.breath.clear();
    if (cured == Cured::yes) record.disease.bad_breath = false;
}

bool Character::scrap_tongue(Point point) {
    if (!tongue2) return false;
    Image& coat = *tongue2;
    if (!pointInCircle(to_local(point), coat.position(), coat.height)) return false;
    if (coat.alpha >= 0.3) {
        // From a count of 0, 100 strokes leave 0.5 and 141 leave 0.295; the next one then starts
        // the final fade.
        coat.alpha = 1 - ++tongue_strokes_ / 200.0;
        return true;
    }
    // Clears the record and starts the fade only once.
    if (std::exchange(record.tongue, false)) {
        coat.transition = animate(coat).to({.alpha = 0}, 250ms);
    }
    return false;
}

Image& Character::create_lump() {
    const std::array cheeks{Polygon{{46, 29}, {66, 37}, {68, 43}, {46, 38}},
                            Polygon{{-40, 25}, {-59, 34}, {-63, 44}, {-46, 37}}};
    Point place;
    // Draws places until one falls in a cheek. The initial (0, 0) is in neither, so at least one
    // is drawn.
    while (!pointInPolygons(cheeks, place)) {
        place.x = random().between(-70, 70);
        place.y = random().between(20, 50);
    }
    return add_image("lump", opened, character_picture("lump", {10, 11}, place));
}

}  // namespace zarvelo
