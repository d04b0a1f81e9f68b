/*
 * Plays the three orthodontist rooms: two X-ray pictures, then glue, brackets and wire, then the
 * rubber bands. The jaws that need brackets, as the patient's record tells, decide which teeth are
 * worked on in the last two rooms. Moving things are waited for before they are touched, and steps
 * that may miss are repeated until the record or a tool's bar shows the result. The order within a
 * room matters, since brackets hold only on glued teeth. trace_wire and carry_band leave the
 * finger down, and the room's own function lifts it.
 */
#include "support/play_orthodontist.hpp"

#include <cmath>

#include "core/mathlib.hpp"
#include "scenes/orthodontist_2/tweezers.hpp"

namespace zarvelo {
namespace {

void wait_for_rest(Player& player, const Draggable& piece) {
    player.wait_for(piece.name + " to rest", [&] { return piece.at_rest(); });
}

}  // namespace

// The need is told by jaw, so a jaw gives all its slots or none. The list is empty when neither
// jaw needs any.
std::vector<Slot> braced_slots(const Patient& record) {
    std::vector<Slot> slots;
    for (const Slot slot : all_slots) {
        if (record.brackets_needed(jaw_of_slot(slot))) slots.push_back(slot);
    }
    return slots;
}

XrayMachine& xray(Player& player) {
    return player.game.node<XrayMachine>("xray");
}

void press_power_button(Player& player) {
    wait_for_rest(player, xray(player));
    player.game.tap("power_button");
}

void pull_xray_down(Player& player) {
    player.pick_up(xray(player));
    // Measured from where the finger took hold, so it works wherever the machine rests.
    player.slide_to(player.finger() + Point{0, 140});
    player.up();
}

void take_xray_picture(Player& player) {
    // A reference to the machine's own pointer, so that a beam made during the wait is seen.
    const Weak<Beam>& beam = xray(player).beam;
    player.wait_for("the beam to cross its row",
                    [&] { return beam && beam->sweeping() && std::abs(beam->line.y) < 4; });
    player.game.tap(xray(player).position());
    // A tap in time stops the sweep at once; a beam still sweeping means that it missed.
    if (beam->sweeping()) throw std::runtime_error("the tap took no picture");
}

void glue_teeth(Player& player, const std::vector<Slot>& slots) {
    Tool& glue = player.tool("glue");
    player.pick_up(glue);
    for (const Slot slot : slots) {
        const std::string name = fmt::format("glue_{}", slot);
        player.rub(glue, player.patient().tooth_position(slot), [&] {
            // Looked up anew each time, since there may be no drop yet. One that is still growing
            // is enough, so the glue can move on to the next tooth.
            const Node* drop = player.patient().find(name);
            return drop && (drop->transition.running() || drop->scale_x == 1);
        });
    }
    player.put_down(glue);
}

void fetch_bracket(Player& player) {
    const auto& tweezers = player.game.node<Tweezers>("bracket");
    player.rub(tweezers, player.game.node("bracket_3").to_content(),
               [&] { return tweezers.loaded(); });
}

void set_brackets(Player& player, const std::vector<Slot>& slots) {
    Tool& tweezers = player.tool("bracket");
    player.pick_up(tweezers);
    for (const Slot slot : slots) {
        // A bracket goes to whichever glued tooth it meets first.
        const auto is_set = [&] { return player.record().tooth[slot].has(ToothLayer::bracket); };
        // The bar rises when any tooth takes the bracket. If a neighbour catches it, the bar goes
        // from 4 to 5, say, the rub ends, and this slot is still bare, so another bracket is
        // fetched. Waiting for this slot alone would rub on with empty tweezers.
        player.repeat_until("a bracket on each tooth", is_set, [&] {
            fetch_bracket(player);
            const double before = tweezers.bar.current;
            player.rub(tweezers, player.patient().tooth_position(slot),
                       [&] { return tweezers.bar.current > before; });
        });
    }
    player.put_down(tweezers);
}

Point on_guide(const Player& player, Jaw jaw, double x) {
    // A parabola across the jaw: 8 points towards the gum in the middle, 4.25 at x = 35, and 7 the
    // other way at x = 70.
    const double bulge = 8 - 15 * std::pow(x / 70, 2);
    return player.patient().position() + Point{x, jaw_origin(jaw).y + bulge * towards_gum(jaw)};
}

void trace_wire(Player& player, Jaw jaw, double from, double to) {
    // The wire forgives no step back, so the stride outruns the wobble.
    const double stride = std::copysign(std::max(5.0, 2 * player.wobble), to - from);
    player.down(on_guide(player, jaw, from));
    // The product with the stride makes the test work both ways. From 72 to -72 in strides of -5
    // the last step is at -68, as -73 would overshoot; the move after the loop then lands on the
    // end itself.
    for (double x = from + stride; (to - x) * stride > 0; x += stride) {
        player.move(on_guide(player, jaw, x));
    }
    player.move(on_guide(player, jaw, to));
}

Rubber& rubber(Player& player, int colour) {
    // The bands on the teeth have such names too.
    Node& piece = *player.game.scene<Surgery>().items.at(fmt::format("rubber_{}", colour));
    return dynamic_cast<Rubber&>(piece);
}

void tap_colour(Player& player, int colour) {
    wait_for_rest(player, rubber(player, colour));
    player.game.tap(rubber(player, colour));
}

void carry_band(Player& player, int colour, Slot slot) {
    Rubber& band = rubber(player, colour);
    const Point tooth = player.patient().tooth_position(slot);
    player.pick_up(band);
    // Goes to 35 points below the tooth first, then steers by the band's own position until it is
    // less than 4 points away.
    player.slide_to(tooth + Point{0, 35});
    player.repeat_until(
        "the band to reach its tooth", [&] { return lengthOf(band.position(), tooth) < 4; },
        [&] { player.steer(band.position(), tooth); });
}

void play_orthodontist_1(Player& player) {
    press_power_button(player);
    pull_xray_down(player);
    // Each call waits for a sweeping beam, so the second picture needs no pause of its own.
    take_xray_picture(player);
    take_xray_picture(player);
}

void play_orthodontist_2(Player& player) {
    glue_teeth(player, braced_slots(player.record()));
    set_brackets(player, braced_slots(player.record()));
    for (const Jaw jaw : {Jaw::top, Jaw::bottom}) {
        if (!player.record().brackets_needed(jaw)) continue;
        // The side to start from depends on the jaw, and the wire runs from there to the mirrored
        // point.
        const double start = 72 * towards_gum(jaw);
        trace_wire(player, jaw, start, -start);
        // The finger must come up before the other jaw's wire can be begun.
        player.up();
    }
}

// The first band is dragged; the rest are tapped on, in a new colour for every few teeth.
void play_orthodontist_3(Player& player) {
    const std::vector<Slot> slots = braced_slots(player.record());
    // There must be at least one braced tooth for this first band.
    carry_band(player, 10, slots.front());
    player.up();
    for (int i = 1; i < std::ssize(slots); ++i) {
        // A new colour at i = 1, 4, 7 and so on: colour 1 for teeth 1 to 3, colour 2 for 4 to 6.
        if (i % 3 == 1) tap_colour(player, i / 3 + 1);
        player.game.tap(player.patient().tooth_position(slots[i]));
    }
}

void play_orthodontist(Player& player) {
    play_orthodontist_1(player);
    player.press_next("orthodontist_2");
    play_orthodontist_2(player);
    player.press_next("orthodontist_3");
    play_orthodontist_3(player);
    player.press_next("reception");
}

}  // namespace zarvelo
