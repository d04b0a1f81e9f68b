/*
 * Equips the second room from the patient's record, with a tool for each problem found there. The
 * ejector is added in the initialiser list, ahead of the others, and both the hints and the smile
 * at the end depend on it. While the drill's maze is open, hints and the back button go to that
 * popup instead of the room.
 */
#include "scenes/dentist_2/dentist_2.hpp"

#include "game/lib_ui/tool_table.hpp"
#include "game/practice.hpp"
#include "scenes/dentist_2/drill.hpp"
#include "scenes/dentist_2/ejector.hpp"
#include "scenes/dentist_2/tartar_remover.hpp"
#include "scenes/dentist_2/tongs.hpp"
#include "scenes/dentist_2/whitener.hpp"

namespace zarvelo {
namespace {

/// The first room may be left with a trace of dirt on a tooth, which must not come back whole.
Practice& without_dirt(Practice& practice) {
    for (Tooth& tooth : practice.patient.value().tooth.elements) {
        tooth.clear(ToothLayer::tooth_orange);
        tooth.clear(ToothLayer::sad);
    }
    // Returning the same practice lets the clean-up run inside the base initialiser, before
    // `Surgery` receives the patient.
    return practice;
}

}  // namespace

Dentist2::Dentist2(Group& parent, Practice& practice)
    : Surgery(parent, without_dirt(practice),
              {.tag = "Dentist_2:", .finish_line = "DENTIST 2 FINISHED"}),
      ejector_(add_tool<Ejector>()) {
    add_lamp();
    const Problems& problems = patient.record.disease;
    if (problems.tartar > 0) add_tool<TartarRemover>();
    if (problems.holes > 0) drill_ = add_tool<Drill>();
    if (problems.black_teeth > 0) add_tool<Tongs>();
    if (problems.whitening) add_tool<Whitener>();
    // The ejector stands first in `tools`, so starting one further on leaves it out of the hints.
    hint_order.assign(tools.begin() + 1, tools.end());

    next_button.params.next_scene = "reception";
    next_button.params.coins = 2;
    next_button.params.onRelease = [this] {
        work_sound.stop();
        ejector_.put_away();
    };

    patient.start_saliva();
    lay_out_tools();
}

void Dentist2::lay_out_tools() {
    // The tools must be arranged first, because the shift is measured from the last one. If its
    // right edge is 15 short of the screen's, the row moves by 15 and not 20; if it sticks out,
    // the shift is negative.
    arrange_tools(core, next_button.params.tools);
    // The row moves to the right as far as its last tool stays on the screen.
    const double shift = std::min(20.0, screen().right() - tools.back()->content_bounds().right);
    Millis delay{};
    for (Tool* tool : tools) {
        tool->x += shift;
        // Stored after the shift, so that the start is the final place on the shelf. The delays
        // run 300, 600, 900 ms and so on.
        tool->start = tool->position();
        rise_to_shelf(*tool, delay += 300ms, 50);
    }
}

void Dentist2::give_hint() {
    drill_ && drill_->popup ? drill_->popup->vacuum.beckon() : Surgery::give_hint();
}

void Dentist2::on_completed() {
    patient.record.sleep = false;
    patient.open_eyes();
    patient.start_blink();
    smile_owed_ = true;
}

bool Dentist2::check_game_completed() {
    if (!Surgery::check_game_completed()) return false;
    // While the ejector is in the mouth the exchange is not evaluated, so the smile stays owed
    // until a later check. Once paid, it is not repeated.
    if (!ejector_.in_mouth() && std::exchange(smile_owed_, false)) patient.close_mouth();
    return true;
}

bool Dentist2::onBackButtonPressed() {
    if (!drill_ || !drill_->popup) return Surgery::onBackButtonPressed();
    // Releasing the popup's own button lets the back button leave the maze as a tap on it would.
    drill_->popup->close_button.release();
    return true;
}

}  // namespace zarvelo
