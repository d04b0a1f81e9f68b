/*
 * Runs the game a frame at a time under two stopwatches and sorts each frame into one of three
 * fates: it opened a scene, it is a sample of the watched one, or it is not recorded.
 */
#include "bench/timed_game.hpp"

#include "platform/audio/speaker.hpp"

namespace zarvelo::bench {

TimedGame::TimedGame(const Options& options) : options_(options) {
    // As in a window.
    platform.files.commit_in_background = true;
    platform.audio.attach(open_speaker(platform.log));
    platform.events.listen<SceneEvent>(*this, [this](const SceneEvent& event) {
        // Or-ed, so that a later event in the same step cannot wipe out a scene's entry.
        entered_ |= event.phase == SceneEvent::Phase::will_show;
    });
    platform.graphics.draw();
}

void TimedGame::frame() {
    const Stopwatch whole(options_.frame_clock), logic(options_.logic_clock);
    platform.step();
    Sample sample{.logic = logic.elapsed()};

    ++frames_;
    const bool sampled = scene_name() == watched && (!options_.brief || frames_ % 60 == 0);
    if (entered_ || sampled || (!options_.brief && frames_ % 120 == 0)) {
        const Stopwatch draw(options_.frame_clock);
        platform.graphics.draw();
        sample.draw = draw.elapsed();
        sample.draw_calls = platform.graphics.draw_calls();
    }
    // Clears the flag as it reads it. `whole` has run since before the step, so this time covers
    // building the scene as well as drawing it.
    if (std::exchange(entered_, false)) {
        entries[scene_name()].push_back(whole.elapsed().count());
    } else if (sampled) {
        samples.push_back(sample);
    }
    // Kept for a whole day, the list would pass for a leak.
    sounds.clear();
}

}  // namespace zarvelo::bench
