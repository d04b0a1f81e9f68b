#pragma once

// Each of these expects a process to itself.

#include "bench/meters.hpp"

namespace zarvelo::bench {

struct Options {
    clockid_t logic_clock = Stopwatch::real_time;
    /// For whatever includes drawing.
    clockid_t frame_clock = Stopwatch::real_time;
    /// Does a little of everything, which shows that it works and no more.
    bool brief = false;
};

// In a window, in real time, as `main` runs the game.

Figures empty_window();
/// Starts the game, leaves it alone on the menu, and minimises it.
Figures game_window(const Options& options);

// Off the screen, as fast as it goes.

/// One picture that is blended over the whole screen.
Figures full_screen_layer(const Options& options);
/// Plays one patient whose way leads through that scene, from the menu on.
Figures played_scene(const Options& options, const std::string& scene);
/// Plays every patient who comes. A scene is entered again with whatever the caches still hold.
Figures long_day(const Options& options);

}  // namespace zarvelo::bench
