#pragma once

#include "platform/platform.hpp"

namespace zarvelo {

/// How many things exist, for finding leaks.
struct Live {
    std::size_t nodes, timers, tweens, listeners, bodies;
    /// Those that are busy.
    int channels;

    friend bool operator==(const Live&, const Live&) = default;
};

/// A host without a window, on a virtual clock: time passes only when it is told to. The same setup
/// and the same calls always give the same game.
class Headless : public Owner {
    /// First, so that it outlasts the platform.
    std::optional<TemporaryDirectory> scratch_;

public:
    static constexpr Date default_launch{1'800'000'000s};

    /// What `setup` leaves open becomes seed 1, the default launch date and temporary documents.
    explicit Headless(Setup setup = {});
    virtual ~Headless();

    Platform platform;
    /// The real time that a transfer is given to finish before the next frame, so that runs repeat.
    Millis patience = 2s;

    virtual void frame();
    void wait(Millis time);

    /// One touch phase, then one frame.
    void down(Point position) { touch(Touch::Phase::began, position); }
    void move(Point position) { touch(Touch::Phase::moved, position); }
    void up(Point position) { touch(Touch::Phase::ended, position); }
    void touch(Touch::Phase phase, Point position);
    /// A key down and up, then one frame.
    void press(const std::string& key);
    void back() { press("back"); }
    /// Suspends, moves the wall clock on, and resumes.
    void away(std::chrono::seconds time);

    /// Writes the screen as a PNG file, anywhere. `platform.graphics.capture()` gives its pixels.
    bool shot(const std::string& path);

    Live live() const;
    /// The messages of all unhandled errors so far.
    const std::vector<std::string>& errors() const { return errors_; }

    /// The sound files started and the pages opened, oldest first. Clear them at will.
    std::vector<std::string> sounds;
    std::vector<std::string> urls;

private:
    Setup completed(Setup setup);

    std::vector<std::string> errors_;
};

}  // namespace zarvelo
