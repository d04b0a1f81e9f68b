/*
 * Sets out the glue, the plate and the tweezers, and links them to the wires. The tweezers are
 * built last, since they need the other two to know what to ask for. Each bracket they set makes
 * the room check whether a jaw is full, and a full jaw has its wire offered.
 */
#include "scenes/orthodontist_2/orthodontist_2.hpp"

#include "game/lib_ui/tool_table.hpp"
#include "scenes/orthodontist_2/arch_wire.hpp"
#include "scenes/orthodontist_2/glue.hpp"
#include "scenes/orthodontist_2/tweezers.hpp"

namespace zarvelo {

Orthodontist2::Orthodontist2(Group& parent, Practice& practice)
    : Surgery(parent, practice,
              {.tag = "Orthodontist 2:", .finish_line = "ORTHODONTIST 2 FINISHED"}),
      glue_(front.add<Glue>(*this)),
      plate_(add_item("plate", front.add<BracketPlate>(core, shelf_spot({90, 62})))),
      tweezers_(front.add<Tweezers>(*this, glue_, plate_)) {
    hint_order = {&glue_, &tweezers_};
    add_wires();
    lay_out_tools();

    next_button.params.next_scene = "orthodontist_3";
    next_button.params.delay = 1300ms;
    next_button.params.callback = [this] { clear_table(); };
}

void Orthodontist2::add_wires() {
    // Whole jaws are braced, so the division gives the number of wires to fit, which is the bar's
    // length. Both wires are made in any case, but one whose jaw never fills is not offered.
    const int jaws = patient.record.braced_teeth() / teeth_per_jaw;
    ProgressBar& bar = progress_bars.add_bar("line", jaws, jaws * 500ms);
    auto& top = add_item("line_top", patient.opened.add<ArchWire>(*this, Jaw::top, bar));
    auto& bottom = add_item("line_bottom", patient.opened.add<ArchWire>(*this, Jaw::bottom, bar));
    tweezers_.on_bracket_set = [this, &top, &bottom] {
        if (patient.top_brackets == teeth_per_jaw) top.offer();
        if (patient.bottom_brackets == teeth_per_jaw) bottom.offer();
    };
}

void Orthodontist2::lay_out_tools() {
    arrange_tools(core, {glue_, plate_, tweezers_});
    glue_.x -= 2;
    plate_.x += 5;
    tweezers_.x += 3;
    // The shifts above come after the tools were arranged, so their homes must be taken anew, or
    // they would go back to the unshifted places.
    glue_.start = glue_.position();
    tweezers_.start = tweezers_.position();

    bring_in_furniture();
    rise_to_shelf(glue_, 400ms);
    // The mouth opens once the plate is up, while the tweezers, which start later, are still on
    // their way.
    rise_to_shelf(plate_, 700ms).call([this] { patient.open_mouth(); });
    rise_to_shelf(tweezers_, 1000ms);
}

void Orthodontist2::clear_table() {
    drop_off_table(plate_, 300ms, 100);
    drop_off_table(tweezers_, 600ms, 100);
    drop_off_table(glue_, 900ms, 100);
}

}  // namespace zarvelo
