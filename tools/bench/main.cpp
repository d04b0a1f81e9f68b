/*
 * Registers the measurements as Google Benchmark cases and prints their figures through its own
 * table. Each case runs its measurement in a process of its own and hands the resulting figures on
 * as counters. main reads the options, sets the drivers and registers the cases before anything
 * runs, and succeeds only if something ran and the table saw no failure.
 */
#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "bench/measurements.hpp"
#include "bench/table.hpp"

namespace zarvelo::bench {
namespace {

constexpr const char* scenes[] = {"menu",           "reception",      "dentist_1",
                                  "dentist_2",      "oralhygiene_1",  "oralhygiene_2",
                                  "orthodontist_1", "orthodontist_2", "orthodontist_3",
                                  "minigame_1",     "minigame_2",     "minigame_3"};

benchmark::internal::Benchmark& add(const std::string& name, std::function<Figures()> measure) {
    const auto run = [measure = std::move(measure)](benchmark::State& state) {
        try {
            // One pass only, because the case is registered with a single iteration. Repetitions,
            // where wanted, are added by the caller through the returned reference.
            for ([[maybe_unused]] const auto once : state) {
                const Figures figures = in_new_process(measure);
                state.counters = {figures.begin(), figures.end()};
            }
        } catch (const std::exception& error) {
            // An error ends this case alone, and the remaining ones still run.
            state.SkipWithError(error.what());
        }
    };
    return *benchmark::RegisterBenchmark(name.c_str(), run)->Iterations(1)->UseRealTime();
}

void add_all(const Options& options) {
    const int repetitions = options.brief ? 1 : 5;
    add(names::empty_window, empty_window).Repetitions(repetitions);
    // The options are captured by value, since the cases run after add_all has returned.
    add(names::game_window, [=] { return game_window(options); }).Repetitions(repetitions);
    add(names::layer, [=] { return full_screen_layer(options); }).Repetitions(repetitions);
    for (const std::string scene : scenes) {
        add(names::scene + scene, [=] { return played_scene(options, scene); });
    }
    add(names::long_day, [=] { return long_day(options); });
}

/// The sounds are decoded and mixed, but not heard. Without a display, the windows are not seen.
void choose_drivers() {
    // The sound driver replaces whatever is set. The video driver is chosen only without a
    // display, and the final 0 keeps one that the user has set already.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (!getenv("DISPLAY") && !getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
}

}  // namespace
}  // namespace zarvelo::bench

int main(int argc, char** argv) try {
    using namespace zarvelo::bench;

    Options options;
    CLI::App command{"Measures Zarvelo's speed and memory while scripted players play it"};
    command.add_flag("--brief", options.brief, "Only show that everything runs");
    command.add_flag_callback(
        "--cpu-time",
        [&] {
            options.logic_clock = Stopwatch::thread_time;
            options.frame_clock = Stopwatch::cpu_time;
        },
        "Time frames by the CPU that they use, which is steadier on a busy machine");
    command.footer("Google Benchmark's options work too, such as --benchmark_filter='floor|menu'.");
    // Google Benchmark takes its own options out of argv, so it must come before the parser below,
    // which would reject them. With --help in first place it is passed over, and the parser's help
    // is shown.
    if (argc < 2 || argv[1] != std::string_view("--help")) benchmark::Initialize(&argc, argv);
    CLI11_PARSE(command, argc, argv);

    // Has to precede the measurements, whose processes inherit the environment.
    choose_drivers();
    add_all(options);
    Table table;
    // The result is the number of cases run, so a filter that fits nothing ends in failure.
    const bool ran = benchmark::RunSpecifiedBenchmarks(&table) > 0;
    return ran && !table.failed() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "zarvelo-bench: {}\n", error.what());
    return EXIT_FAILURE;
}
