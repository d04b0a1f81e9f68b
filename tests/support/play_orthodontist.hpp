#pragma once

// The orthodontist's chain, whole and step by step.

#include "scenes/orthodontist_1/xray_machine.hpp"
#include "scenes/orthodontist_3/rubber.hpp"
#include "support/player.hpp"

namespace zarvelo {

/// From the first room to the reception.
void play_orthodontist(Player& player);
/// Each does all the work of its room, and stops short of the next button.
void play_orthodontist_1(Player& player);
void play_orthodontist_2(Player& player);
void play_orthodontist_3(Player& player);

std::vector<Slot> braced_slots(const Patient& record);

XrayMachine& xray(Player& player);
/// Each waits until the machine is at rest.
void press_power_button(Player& player);
void pull_xray_down(Player& player);
/// Taps the window when the beam is on its row.
void take_xray_picture(Player& player);

void glue_teeth(Player& player, const std::vector<Slot>& slots);
/// With the tweezers in the hand.
void fetch_bracket(Player& player);
void set_brackets(Player& player, const std::vector<Slot>& slots);
/// The point of a jaw's guide that is `x` right of the patient's middle.
Point on_guide(const Player& player, Jaw jaw, double x);
/// Follows the guide from one x to another, and leaves the finger down.
void trace_wire(Player& player, Jaw jaw, double from, double to);

Rubber& rubber(Player& player, int colour);
void tap_colour(Player& player, int colour);
/// Leaves the finger down, with the band over that tooth.
void carry_band(Player& player, int colour, Slot slot);

}  // namespace zarvelo
