#pragma once

// The dentist's chain, whole and step by step.

#include "scenes/dentist_2/maze/maze_popup.hpp"
#include "support/player.hpp"

namespace zarvelo {

/// From the first room to the reception.
void play_dentist(Player& player);
/// Each uses every tool of its room, and stops short of the next button.
void play_dentist_1(Player& player);
void play_dentist_2(Player& player);

std::vector<Slot> teeth_with(const Patient& record, ToothLayer layer);

/// Rubs every tooth that has the layer, `to_gum` points from its middle, until the layer is gone.
void rub_off(Player& player, std::string_view key, ToothLayer layer, double to_gum = 0);
/// Brings the tool to the mouth, and lifts the finger.
void offer_to_mouth(Player& player, std::string_view key);
void brush_teeth(Player& player);
void scrape_tartar(Player& player);
void whiten_teeth(Player& player);

/// Leaves the finger down, with the drill at work.
void start_drilling(Player& player);
/// Waits until its vacuum can be picked up.
MazePopup& open_maze(Player& player);
/// Leads the vacuum to the germ, and lifts the finger.
void cross_maze(Player& player, MazePopup& popup);

/// Leaves the finger down, with the tongs closed on that tooth.
void clamp_tooth(Player& player, Slot slot);
void pull_teeth(Player& player);

}  // namespace zarvelo
