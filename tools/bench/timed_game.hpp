#pragma once

#include "bench/measurements.hpp"
#include "support/game.hpp"

namespace zarvelo::bench {

/// The whole game with its sound, for the scripted players. It draws as it goes, and times the
/// frames of one scene.
class TimedGame : public TestGame {
public:
    struct Sample {
        Millis logic, draw;
        std::size_t draw_calls;
    };

    explicit TimedGame(const Options& options);

    /// Every frame of this scene is drawn and sampled, except the one that enters it. Other scenes
    /// are drawn now and then, which is enough to load their pictures.
    std::string watched;
    std::vector<Sample> samples;
    /// For each visit to a scene, the milliseconds of the frame that built it and drew it first.
    std::map<std::string, std::vector<double>> entries;

    void frame() override;

private:
    Options options_;
    bool entered_ = false;
    int frames_ = 0;
};

}  // namespace zarvelo::bench
