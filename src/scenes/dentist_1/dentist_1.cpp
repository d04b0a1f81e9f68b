/*
 * Furnishes the first room with its lamp and three tools, then starts the entrance.
 */
#include "scenes/dentist_1/dentist_1.hpp"

#include "scenes/dentist_1/electric_brush.hpp"
#include "scenes/dentist_1/gas_mask.hpp"
#include "scenes/dentist_1/spray.hpp"

namespace zarvelo {

Dentist1::Dentist1(Group& parent, Practice& practice)
    : Surgery(parent, practice, {.tag = "Dentist_1:", .finish_line = "DENTIST 1 FINISHED"}) {
    add_lamp();
    Tool& brush = add_tool<ElectricBrush>();
    Tool& anestesia = add_tool<GasMask>();
    Tool& spray = add_tool<Spray>();
    // The hints run in a different order from the adding: the mask, which sends the patient to
    // sleep, comes last.
    hint_order = {&spray, &brush, &anestesia};
    next_button.params.next_scene = "dentist_2";
    play_entrance();
}

}  // namespace zarvelo
