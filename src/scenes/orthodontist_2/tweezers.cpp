/*
 * Carries brackets from the plate to the teeth, with the visibility of the held bracket as the
 * only record of being loaded. A move over the plate loads the tweezers, and a move over a tooth
 * that accepts the bracket empties them and tells the room. Shortly after being picked up they
 * point to whatever is still missing, glue before brackets.
 */
#include "scenes/orthodontist_2/tweezers.hpp"

#include "core/core.hpp"

namespace zarvelo {
namespace {

// The turn of -120 in the hand is undone by the held bracket's own 120, so the bracket looks
// upright while it is carried.
constexpr ToolDefinition tweezers{.key = "bracket",
                                  .shelf_spot = {-20, 54},
                                  .on_shelf = {.rotation = -45, .scale = 0.8},
                                  .in_hand = {.rotation = -120, .scale = 1},
                                  .take_up = 250ms,
                                  .grip = Point{-30, -25},
                                  .work_point = {5, -45},
                                  .completes = false};

}  // namespace

Tweezers::Tweezers(Group& parent, Surgery& room, Tool& glue, BracketPlate& plate)
    : Tool(parent, room, tweezers, room.patient.record.braced_teeth()),
      glue_(glue),
      plate_(plate),
      bracket_(add_image("held_bracket", body,
                         {.image = "images/orthodontist/bracket.png",
                          .width = 25,
                          .height = 25,
                          .x = 3,
                          .y = -45,
                          .rotation = 120,
                          .alpha = 0})) {
    bar.time = patient.record.braced_teeth() * 100ms;
    add_image("tweezers2", body, {"images/orthodontist/tweezers2.png", 19, 98}).to_back();
    add_image("tweezers1", body, {"images/orthodontist/tweezers1.png", 15, 100, 7, -1});
}

void Tweezers::on_pick_up() {
    // They may have been caught while they were fading in.
    alpha = 1;
    // The question waits until the tweezers have been taken up, and on_release cancels it so that
    // nothing beckons after they are put down.
    timers["ask"] = after(tweezers.take_up, [this] { ask_for_what_is_missing(); });
}

void Tweezers::ask_for_what_is_missing() {
    if (glue_.has_work()) {
        glue_.beckon();
    } else if (!loaded()) {
        plate_.beckon();
    }
}

void Tweezers::on_move() {
    if (!loaded() && plate_.take_bracket(work_point())) {
        bracket_.alpha = 1;
        core.sounds.play_sound("grab_fixer");
    }
    // A refused bracket stays in the tweezers, and later moves try again. The callback must come
    // after add_bracket, since the room reads the patient's bracket counts in it.
    if (loaded() && patient.add_bracket(patient.get_center_tooth(work_point()))) {
        bracket_.alpha = 0;
        core.sounds.play_sound("fixer_on");
        bar.increase();
        on_bracket_set();
    }
}

void Tweezers::on_release() {
    cancel_timer("ask");
}

}  // namespace zarvelo
