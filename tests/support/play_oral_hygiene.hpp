#pragma once

// The oral-hygiene chain, whole and step by step.

#include "scenes/oralhygiene_1/oralhygiene_1.hpp"
#include "support/player.hpp"

namespace zarvelo {

/// From the first room to the reception.
void play_oral_hygiene(Player& player);
/// Each does all the work of its room, and stops short of the next button.
void play_oralhygiene_1(Player& player);
void play_oralhygiene_2(Player& player);

/// Carries it over the jar and lifts the finger, without waiting for it to land.
void add_to_jar(Player& player, Ingredient ingredient);
/// Adds the whole recipe, and waits until the cap has shut.
void fill_jar(Player& player);
void place_tube(Player& player);

/// With the floss in hand, brings its string between those two teeth from the biting edge.
void enter_gap(Player& player, Gap gap);
void floss_teeth(Player& player);
void brush_off_coating(Player& player);
void scrape_tongue(Player& player);
/// Waits until the patient has spat, and touches count again.
void rinse_mouth(Player& player);

}  // namespace zarvelo
