/*
 * Measures the game without a window in three ways: one blended layer over the whole screen, the
 * frames of a single scene, and a long run of patients. In the last two a scripted Player drives a
 * TimedGame, whose frame() fills `samples` and `entries` while the play goes on. Once it is over,
 * those lists are boiled down to means and quantiles.
 */
#include <numeric>

#include "bench/measurements.hpp"
#include "bench/timed_game.hpp"
#include "support/apple_player.hpp"
#include "support/bubble_player.hpp"
#include "support/play_dentist.hpp"
#include "support/play_oral_hygiene.hpp"
#include "support/play_orthodontist.hpp"
#include "support/sweet_player.hpp"

namespace zarvelo::bench {
namespace {

using Sample = TimedGame::Sample;

/// The value below which that share of them lies.
double quantile(std::vector<double> values, double share) {
    // Sorts its own copy, so the caller's order stays. The index is rounded to the nearest: of 101
    // values, a share of 0.95 takes index 95, and a share of 1 takes the largest.
    std::ranges::sort(values);
    return values.at(std::lround(share * static_cast<double>(values.size() - 1)));
}

double mean(const std::vector<double>& values) {
    return std::reduce(values.begin(), values.end()) / static_cast<double>(values.size());
}

Figures frame_figures(const std::vector<Sample>& samples) {
    std::vector<double> logic, draw, whole, calls;
    for (const Sample& sample : samples) {
        logic.push_back(sample.logic.count());
        draw.push_back(sample.draw.count());
        // Summed frame by frame, because the slowest logic and the slowest drawing need not fall
        // in the same frame.
        whole.push_back(logic.back() + draw.back());
        calls.push_back(static_cast<double>(sample.draw_calls));
    }
    return {{"frames", samples.size()},
            {"logic", mean(logic)},
            {"draw", mean(draw)},
            {"draw_p95", quantile(draw, 0.95)},
            {"slowest", quantile(whole, 1)},
            {"draw_calls", mean(calls)}};
}

/// From the menu or the reception, through the whole case, to the reception.
void see_patient(Player& player, Disease disease) {
    TestGame& game = player.game;
    // Enough for a mini-game and its replays.
    game.practice.lib_coins.set_coins(50);
    player.admit(disease);
    switch (disease) {
    case Disease::orthodontist: return play_orthodontist(player);
    case Disease::oral_hygiene: return play_oral_hygiene(player);
    case Disease::dentist: return play_dentist(player);
    case Disease::minigame_1: return ApplePlayer(game).play_visit(1);
    case Disease::minigame_2: return BubblePlayer(game).play_visit(1);
    case Disease::minigame_3: return SweetPlayer(game).play_visit(1);
    }
}

}  // namespace

Figures full_screen_layer(const Options& options) {
    Headless host;
    Platform& platform = host.platform;
    // Drawn before memory is read, so what the first draw allocates counts as the empty window's
    // and not as the layer's.
    platform.graphics.draw();
    const double empty = memory();

    auto& layer =
        platform.stage.content().add<Image>("images/menu/bg.png", platform.screen.actual().size());
    layer.set_position(Screen::centre);
    layer.alpha = 0.5;
    // One untimed draw keeps the first-time work on the picture out of the mean.
    platform.graphics.draw();

    std::vector<double> times(options.brief ? 5 : 500);
    for (double& time : times) {
        const Stopwatch watch(options.frame_clock);
        platform.graphics.draw();
        time = watch.elapsed().count();
    }
    return {{"draw", mean(times)}, {"empty_memory", empty}, {"memory", memory()}};
}

Figures played_scene(const Options& options, const std::string& scene) {
    TimedGame game(options);
    game.watched = scene;
    Player player(game);
    // A scene for which case_of() finds no case is watched during a dentist's visit.
    see_patient(player, case_of(scene).value_or(Disease::dentist));
    player.wait_for("the next patient", [&] { return player.patient_waits(); });

    Figures figures = frame_figures(game.samples);
    // The menu's first time is the start of the game.
    if (scene != "menu") figures["enter"] = game.entries.at(scene).front();
    figures["peak_memory"] = peak_memory();
    return figures;
}

Figures long_day(const Options& options) {
    const int patients = options.brief ? 4 : 200;
    TimedGame game(options);
    Player player(game);

    std::vector<double> after;
    for (int seen = 0; seen < patients; ++seen) {
        // Goes through the menu before every tenth patient, so that 200 patients press the start
        // button 20 times.
        if (seen % 10 == 0) {
            if (seen > 0) player.go_to_menu();
            game.tap("start_button");
        }
        player.wait_for("a patient", [&] { return player.patient_waits(); });
        see_patient(player, game.practice.disease.value());
        after.push_back(memory());
    }

    Figures figures{{"patients", patients}, {"peak_memory", peak_memory()}};
    for (int quarter = 0; quarter < 4; ++quarter) {
        // With 200 patients the last quarter starts at 3 * 200 / 4 = 150 and takes 50 readings.
        const auto first = after.begin() + quarter * patients / 4;
        figures["quarter_" + std::to_string(quarter + 1)] = mean({first, first + patients / 4});
    }
    for (const auto& [scene, times] : game.entries) {
        // The first visit also pays for loading, so it is dropped, and a scene seen once gets no
        // figure. With two visits left, the median's index is lround(0.5) = 1, the slower of them.
        if (times.size() < 2) continue;
        figures["enter_" + scene] = quantile({times.begin() + 1, times.end()}, 0.5);
        figures["enter_p95_" + scene] = quantile({times.begin() + 1, times.end()}, 0.95);
    }
    return figures;
}

}  // namespace zarvelo::bench
