#pragma once

#include "core/core.hpp"
#include "core/lib_system_ui.hpp"
#include "game/practice.hpp"

namespace zarvelo {

/// The whole game on a platform: the one place that builds and connects everything.
class App : public Owner {
public:
    /// Prepares the screen. The services start a quarter of a second later, and then the menu.
    App(Platform& platform, Settings settings);
    ~App();

    /// Starts without waiting any longer. Harmless twice.
    void start();
    bool started() const { return core_.has_value(); }
    /// Both throw before the start.
    Core& core() { return core_.value(); }
    Practice& practice() { return practice_.value(); }

    /// For tools and tests: changes scene at once, to a room or mini-game with a new patient of its
    /// case. False, with nothing changed, when there is no such scene.
    bool enter(const std::string& scene);

private:
    void define_scenes();

    Platform& platform_;
    Settings settings_;
    SystemUi system_ui_;
    std::optional<Core> core_;
    std::optional<Practice> practice_;
};

}  // namespace zarvelo
