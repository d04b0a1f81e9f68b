/*
 * Measures start-up time, memory and processor load with a real window in real time. run_until
 * runs the window's loop until a frame meets a condition, and run_for does so for a length of
 * time, so that one window can be run several times in a row. Loads come from comparing two
 * stopwatches around an action.
 */
#include <thread>

#include <SDL_events.h>

#include "app/app.hpp"
#include "bench/measurements.hpp"
#include "platform/host/window.hpp"

namespace zarvelo::bench {
namespace {

Setup quiet_setup(const TemporaryDirectory& documents) {
    return {.documents = documents.path(), .log = [](std::string_view) {}};
}

/// Returns when the frame in which `done` first holds is on the screen.
void run_until(Window& window, const std::function<bool()>& done) {
    Owner watcher;
    window.platform.events.listen<Frame>(watcher, [&](const Frame&) {
        if (done()) window.platform.request_exit();
    });
    if (window.run() != EXIT_SUCCESS) throw std::runtime_error("the game ended with an error");
    // The request to exit leaves its status behind, which has to be cleared before the window can
    // be run again.
    window.platform.exit_status.reset();
}

void run_for(Window& window, Millis time) {
    const Stopwatch watch;
    run_until(window, [&] { return watch.elapsed() >= time; });
}

void tell_window(SDL_WindowEventID what) {
    SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(what)}};
    SDL_PushEvent(&event);
}

/// The percentage of one core that is used while `action` runs.
double load_during(const Callback& action, clockid_t cpu_clock = Stopwatch::cpu_time) {
    const Stopwatch real, cpu(cpu_clock);
    action();
    // Half a second of processor time in two real seconds gives 25. A clock that counts several
    // threads can go above 100.
    return 100 * cpu.elapsed() / real.elapsed();
}

double load_while_minimised(Window& window, Millis time) {
    double load = 0;
    tell_window(SDL_WINDOWEVENT_MINIMIZED);
    // This thread is busy in the window's loop, so another one measures and then restores the
    // window. It sleeps first, 200 ms for a `time` of 2 s, to let the minimising take effect.
    std::thread user([&] {
        std::this_thread::sleep_for(time / 10);
        load = load_during([&] { std::this_thread::sleep_for(time); });
        tell_window(SDL_WINDOWEVENT_RESTORED);
    });
    run_for(window, time);
    // `load` is written by the other thread and may be read only after the join.
    user.join();
    return load;
}

}  // namespace

Figures empty_window() {
    const TemporaryDirectory documents;
    const Stopwatch watch;
    Platform platform(quiet_setup(documents));
    platform.graphics.open_window("");
    platform.graphics.draw();
    return {{"start", watch.elapsed().count()}, {"memory", memory()}};
}

Figures game_window(const Options& options) {
    const TemporaryDirectory documents;
    const Stopwatch watch;
    Window window(quiet_setup(documents));
    const App app(window.platform, make_settings(configured_build(), window.platform));
    run_until(window, [&] { return app.started(); });
    Figures figures{{"start", watch.elapsed().count()}};

    const Millis time = options.brief ? 200ms : 2s;
    // Lets the aftermath of start-up pass before the idle load is taken.
    run_for(window, time / 2);
    // Both loads cover the same run: the outer one by the default clock, the inner one by the time
    // of this thread alone.
    figures["idle_load"] = load_during([&] {
        figures["idle_loop_load"] =
            load_during([&] { run_for(window, time); }, Stopwatch::thread_time);
    });
    figures["memory"] = memory();
    figures["minimised_load"] = load_while_minimised(window, time);
    return figures;
}

}  // namespace zarvelo::bench
