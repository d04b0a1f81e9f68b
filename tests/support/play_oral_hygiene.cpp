/*
 * Plays the two oral-hygiene rooms: the first fills the blender's jar by the recipe, sets the tube
 * under the nozzle and starts the blender; the second flosses, brushes, scrapes the tongue and
 * rinses. Pieces are steered by their own position, but the floss by the finger, because teeth can
 * hold it back. Each loop ends on what the game's own objects report, such as the patient's
 * record, the gap the floss is in or the cap of the jar.
 */
#include "support/play_oral_hygiene.hpp"

#include "core/mathlib.hpp"
#include "scenes/oralhygiene_2/floss.hpp"
#include "support/play_dentist.hpp"

namespace zarvelo {
namespace {

/// Steers the piece until it is near `goal`, or has left the hand.
void bring(Player& player, const Draggable& piece, Point goal) {
    // Near is less than 10 points. A piece that has left the hand counts as arrived too, as it can
    // no longer be steered.
    player.repeat_until(
        piece.name + " to arrive",
        [&] { return !piece.held() || lengthOf(piece.position(), goal) < 10; },
        [&] { player.steer(piece.position(), goal); });
}

/// So far beyond the gap's scrap, towards the gum.
Point along_gap(const Character& patient, Gap gap, double depth) {
    // The depth is turned to suit the jaw: 10 lies beyond the scrap towards the gum, -32 away from
    // it towards the biting edge, in either jaw.
    const Jaw jaw = jaw_of_gap(gap);
    return patient.jaw(jaw).to_content(
        {floss_gaps[gap].x, floss_gaps[gap].y + depth * towards_gum(jaw)});
}

/// Steers the floss for so many moves, as though no tooth held it back, or until `done`.
void lead_floss(Player& player, Point goal, int moves, const Player::Condition& done) {
    const Floss& floss = player.game.node<Floss>("floss");
    // The finger plus the offset is where the floss would be if nothing held it. The limit on
    // moves ends the stroke even when a tooth keeps the floss from the goal.
    for (; moves > 0 && !done(); --moves) player.steer(player.finger() + floss.move_offset, goal);
}

}  // namespace

void add_to_jar(Player& player, Ingredient ingredient) {
    ShelfPiece& piece = player.game.scene<OralHygiene1>().piece(ingredient);
    player.pick_up(piece);
    // Aims 30 points above the mouth of the jar, as y grows downwards.
    bring(player, piece, Blender::mouth - Point{0, 30});
    // It may have been there from the start, and the bottle only pours when it is moved.
    player.move(player.finger());
    player.up();
}

void fill_jar(Player& player) {
    auto& room = player.game.scene<OralHygiene1>();
    for (const Ingredient part : room.recipe.parts) add_to_jar(player, part);
    // The cap must be shut before the room goes on, and the last piece may still be on its way
    // when the finger lifts.
    player.wait_for("the cap to shut", [&] { return !room.blender.is_open(); });
}

void place_tube(Player& player) {
    Tube& tube = player.game.scene<OralHygiene1>().tube;
    // The tube is gripped by the middle of its bounds, which would be out of date if it were still
    // moving.
    player.wait_for("the tube to rest", [&] { return tube.at_rest(); });
    player.down(tube.content_bounds().centre());
    bring(player, tube, Blender::nozzle);
    player.put_down(tube);
}

void enter_gap(Player& player, Gap gap) {
    const Floss& floss = player.game.node<Floss>("floss");
    const Point scrap = along_gap(player.patient(), gap, 0);
    const Point clear_of_teeth = along_gap(player.patient(), gap, -32);
    player.repeat_until(
        fmt::format("the floss to enter gap {}", gap), [&] { return floss.gap() == gap; },
        [&] {
            // Each try first goes clear of the teeth, for all 30 moves, and then straight in.
            // Without that, a floss in the wrong gap would be pushed sideways against a tooth for
            // ever.
            lead_floss(player, clear_of_teeth, 30, [] { return false; });
            lead_floss(player, scrap, 30, [&] { return floss.gap() == gap; });
        });
}

void floss_teeth(Player& player) {
    auto& floss = player.game.node<Floss>("floss");
    player.pick_up(floss);
    for (const Gap gap : all_gaps) {
        // Reads the record afresh at each call, so a stroke stops as soon as the scrap has fallen.
        const auto clean = [&] { return !player.record().scrap[gap]; };
        player.repeat_until(fmt::format("the scrap in gap {} to fall", gap), clean, [&] {
            // If 20 moves do not free the scrap, the next round enters the gap again from outside.
            enter_gap(player, gap);
            // The scrap gives way at every stroke, so the floss is pressed right in.
            lead_floss(player, along_gap(player.patient(), gap, 10), 20, clean);
        });
    }
    player.put_down(floss);
}

void brush_off_coating(Player& player) {
    // The same rubbing as in the dentist's room, on another layer.
    rub_off(player, "brush", ToothLayer::tooth_yellow);
}

void scrape_tongue(Player& player) {
    Tool& scraper = player.tool("scraper");
    player.pick_up(scraper);
    player.rub(
        scraper, player.patient().tongue.to_content(), [&] { return !player.record().tongue; }, 8);
    player.put_down(scraper);
}

void rinse_mouth(Player& player) {
    offer_to_mouth(player, "mouthwash");
    const Rect& no_touch = player.game.scene<Surgery>().no_touch;
    // While this area is open to touches it keeps them from the room, so a press on the next
    // button would be lost.
    player.wait_for("the patient to spit", [&] { return !no_touch.hit_testable; });
}

void play_oralhygiene_1(Player& player) {
    fill_jar(player);
    place_tube(player);
    // Comes last, when the jar is shut and the tube is in its place.
    player.game.tap("blender_button");
}

void play_oralhygiene_2(Player& player) {
    floss_teeth(player);
    brush_off_coating(player);
    scrape_tongue(player);
    rinse_mouth(player);
}

void play_oral_hygiene(Player& player) {
    play_oralhygiene_1(player);
    player.press_next("oralhygiene_2");
    play_oralhygiene_2(player);
    player.press_next("reception");
}

}  // namespace zarvelo
