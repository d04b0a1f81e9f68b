/*
 * Turns the benchmarks' counters into a report for people. ReportRuns() files them by benchmark as
 * the runs come in, and nothing is printed from them until Finalize(), because many cells combine
 * figures of several benchmarks. Whatever was not measured travels through the sums as not a
 * number and comes out as a dash, so a partial run still prints a whole table.
 */
#include "bench/table.hpp"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace zarvelo::bench {
namespace {

namespace target {
// The one target that is a minimum. The others are upper limits.
constexpr double times_real_time = 300;
constexpr double layers = 4;
constexpr double enter_first = 6 * frame_period.count();
constexpr double enter_again = 2 * frame_period.count();
constexpr double start = 350;
constexpr double menu_memory = 30;
constexpr double memory = 80;
}  // namespace target

// The last character is kept for the mark, so figures line up with or without one: 4.26 to one
// decimal is "4.3 ", or "4.3!" when it misses.
std::string shown(double value, int decimals = 0, bool misses_target = false) {
    if (std::isnan(value)) return "- ";
    return fmt::format("{:.{}f}{}", value, decimals, misses_target ? '!' : ' ');
}

// Compares before rounding, so 4.04 against a limit of 4 prints as "4.0!". A value equal to the
// limit passes, and not a number is never greater, so it gets no mark.
std::string at_most(double limit, double value, int decimals = 0) {
    return shown(value, decimals, value > limit);
}

// The width of 8 applies to each joined cell, empty ones too, which keeps the columns in place.
// The headings end in a blank where figures have their mark.
void print_row(std::string_view name, std::initializer_list<std::string> cells) {
    fmt::print("{:<15}{:>8}\n", name, fmt::join(cells, ""));
}

void print_line(std::string_view what, const std::string& value, std::string_view unit,
                double limit = NAN) {
    fmt::print("{:<52}{:>8}{}{}\n", what, value, unit,
               std::isnan(limit) ? "" : fmt::format(" (target {})", limit));
}

}  // namespace

bool Table::ReportContext(const Context& context) {
    fmt::print("640x1136, {} cores, load {:.1f}\n", context.cpu_info.num_cpus,
               fmt::join(context.cpu_info.load_avg, " "));
    // False would tell the library not to run the benchmarks.
    return true;
}

void Table::ReportRuns(const std::vector<Run>& runs) {
    for (const Run& run : runs) {
        const std::string& name = run.run_name.function_name;
        // A failed run leaves no figures behind, so its cells show dashes unless another run of
        // that name succeeds.
        if (run.error_occurred) {
            failed_ = true;
            fmt::print(stderr, "{}: {}\n", name, run.error_message);
        } else if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median") {
            // Asked before the figures are stored below, since storing them makes the name known.
            // Each scene is thus listed once, in the order of its first run, and "scene/menu" is
            // kept as "menu".
            if (name.starts_with(names::scene) && !figures_.contains(name)) {
                scenes_.push_back(name.substr(std::string_view(names::scene).size()));
            }
            // Overwrites what an earlier run of that name left. The library reports aggregates
            // after the single runs, so the median is what stays.
            figures_[name] = {run.counters.begin(), run.counters.end()};
        }
    }
}

void Table::Finalize() {
    print_scenes();
    print_whole_game();
    fmt::print("\nMemory is counted above the empty window's. A ! marks a missed target.\n");
}

double Table::figure(const std::string& benchmark, const std::string& name) const {
    const auto found = figures_.find(benchmark);
    return found != figures_.end() && found->second.contains(name) ? found->second.at(name) : NAN;
}

void Table::print_scenes() const {
    fmt::print("\n");
    print_row("", {"frames ", "logic ", "x real ", "draw ", "in ", "95% ", "draw ", "slowest ",
                   "enter ", "again ", "95% ", "peak "});
    print_row("scene", {"played ", "us ", "time ", "ms ", "layers ", "layers ", "calls ", "ms ",
                        "1st ms ", "ms ", "ms ", "MiB "});
    // The unit for the two columns in layers: if one layer takes 0.5 ms, a scene that draws in 2.1
    // ms costs 4.2 layers and misses the target of 4.
    const double layer = figure(names::layer, "draw");
    const double empty = figure(names::layer, "empty_memory");
    for (const std::string& scene : scenes_) {
        const auto of = [&](const char* name) { return figure(names::scene + scene, name); };
        // Logic is in milliseconds, like the frame's period, so the quotient is how many times
        // faster than real time the scene runs.
        const double speed = frame_period.count() / of("logic");
        print_row(scene,
                  {shown(of("frames")), shown(1000 * of("logic"), 1),
                   shown(speed, 0, speed < target::times_real_time), shown(of("draw"), 2),
                   at_most(target::layers, of("draw") / layer, 1), shown(of("draw_p95") / layer, 1),
                   shown(of("draw_calls")), shown(of("slowest"), 1),
                   at_most(target::enter_first, of("enter"), 1),
                   at_most(target::enter_again, figure(names::long_day, "enter_" + scene), 1),
                   shown(figure(names::long_day, "enter_p95_" + scene), 1),
                   at_most(target::memory, of("peak_memory") - empty)});
    }
    print_row("target", {"", "", shown(target::times_real_time), "", shown(target::layers), "", "",
                         "", shown(target::enter_first, 1), shown(target::enter_again, 1), "",
                         shown(target::memory)});
}

void Table::print_whole_game() const {
    const auto floor = [&](const char* name) { return figure(names::empty_window, name); };
    fmt::print("\n");
    print_line("floor: an empty window starts in", shown(floor("start")), "ms");
    print_line("  its memory", shown(floor("memory")), "MiB");
    print_line("floor: one blended full-screen layer", shown(figure(names::layer, "draw"), 2),
               "ms");
    print_line("  its memory, most of which is the driver's",
               shown(figure(names::layer, "memory") - figure(names::layer, "empty_memory")), "MiB");

    const auto game = [&](const char* name) { return figure(names::game_window, name); };
    // The empty window's own start is taken off, so the target covers only what the game adds to
    // it.
    print_line("the menu is on screen, after the empty window",
               at_most(target::start, game("start") - floor("start")), "ms", target::start);
    print_line("memory on the menu", at_most(target::menu_memory, game("memory") - floor("memory")),
               "MiB", target::menu_memory);
    print_line("CPU on the idle menu", shown(game("idle_load"), 1), "% of a core");
    print_line("  without the driver's and the mixer's threads", shown(game("idle_loop_load"), 1),
               "% of a core");
    print_line("CPU while minimised", shown(game("minimised_load"), 1), "% of a core");

    // Fit for memory figures only, as it takes the empty window's memory off whatever it reads.
    // The number of patients is therefore read directly below.
    const auto day = [&](const std::string& name) {
        return figure(names::long_day, name) - figure(names::layer, "empty_memory");
    };
    // Ends in the blank that shown() leaves for the mark, which is why no space stands before
    // "patients" in the format.
    const std::string patients = shown(figure(names::long_day, "patients"));
    print_line(fmt::format("peak memory over {}patients", patients),
               at_most(target::memory, day("peak_memory")), "MiB", target::memory);
    for (int quarter = 1; quarter <= 4; ++quarter) {
        print_line(fmt::format("  mean after each patient of quarter {}", quarter),
                   shown(day(fmt::format("quarter_{}", quarter)), 1), "MiB");
    }
}

}  // namespace zarvelo::bench
