/*
 * Keeps one hint timer for the room and decides when the treatment is complete. The timer nudges
 * an idle player through `give_hint` or, once the next button is visible, bounces that button
 * until it is clicked. Completion takes effect once, however often it is asked for.
 */
#include "scenes/frame/treatment_scene.hpp"

#include "core/core.hpp"
#include "game/lib_coins/star_counter.hpp"
#include "game/lib_particles.hpp"
#include "scenes/frame/draggable.hpp"

namespace zarvelo {

// `finish_line` is kept as a view, so its text must outlive the room, as a literal does.
TreatmentScene::TreatmentScene(Group& parent, Practice& practice, const RoomDefinition& definition)
    : GameScene(parent, practice, definition.background),
      log(core, std::string(definition.tag)),
      no_touch(add_item("no_touch", add_touch_blocker(particles))),
      win_particles(add_item("win_particles", particles.add<WinParticles>(core))),
      progress_bars(add_item("progress_bars", ui.add<ProgressBars>(core))),
      finish_line_(definition.finish_line) {
    log("new_game()");
    star_counter.to_front();
    block_touches(false);
}

void TreatmentScene::on_destroy() {
    log("Destroy game");
}

void TreatmentScene::hint(bool on) {
    log("HINT: {}", on);
    Handle& hint_timer = timers["hint_timer"];
    if (!on) {
        hint_timer.cancel();
    } else if (next_button.visible) {
        hint_timer =
            every(1000ms, [this] { next_button.clicked ? hint(false) : next_button.bounce(); });
    } else {
        // `running` is asked before the new timer replaces the old one, so the period can depend
        // on it.
        hint_timer = every(hint_period(hint_timer.running()), [this] { give_hint(); });
    }
}

// A scripted use fills its bar before it has had its effect, which must not be left behind.
bool TreatmentScene::check_game_completed() {
    const auto in_use = [](const Weak<Draggable>& piece) { return piece && piece->snapped(); };
    if (!progress_bars.finished_progress_bars() || std::ranges::any_of(pieces_, in_use)) {
        return false;
    }
    complete();
    return true;
}

void TreatmentScene::complete() {
    // The flag is set first, so a repeated call ends here, even one made from `on_completed`.
    if (std::exchange(completed_, true)) return;
    log("{}", finish_line_);
    on_completed();
    particles.to_front();
    win_particles.play();
    next_button.show();
    next_button.bounce();
    hint(true);
}

}  // namespace zarvelo
