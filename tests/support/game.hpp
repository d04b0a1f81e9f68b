#pragma once

#include "app/app.hpp"
#include "support/device.hpp"

namespace zarvelo {

struct GameSetup {
    /// The screen, device, seed, documents directory and plugins.
    Setup setup;
    /// The edition, the debug flag and the hosts.
    Build build;
    /// Changes the edition's settings before the game starts.
    std::function<void(Settings&)> adjust;
};

/// The whole game, started and showing its menu.
///
///     TestGame game({.setup = {.panel = tablet, .seed = 7}, .build = {.edition = Edition::play}});
///     game.enter("dentist_1");
///     game.tap("back_button");
class TestGame : public TestDevice {
public:
    explicit TestGame(const GameSetup& options = {});

    App app;
    Core& core;
    Practice& practice;

    const std::string& scene_name() const { return platform.scenes.current_name(); }
    /// The current scene. Throws when it is no T.
    template <class T>
    T& scene() {
        return dynamic_cast<T&>(*platform.scenes.view());
    }
    /// Changes scene at once, to a room or mini-game with a new patient of its case.
    void enter(const std::string& scene);
    /// Runs frames until that scene takes touches. False when it still does not after `limit`.
    [[nodiscard]] bool reaches(std::string_view scene, Millis limit = 30s);

    /// The frontmost node of that name, or null.
    Node* find(std::string_view name) { return content().find(name); }
    /// The same. Throws when there is none, or it is no T.
    template <class T = Node>
    T& node(std::string_view name) {
        return dynamic_cast<T&>(existing(name));
    }

    using TestDevice::tap;
    /// Touches the middle of what the node covers.
    void tap(const Node& node) { tap(node.content_bounds().centre()); }
    void tap(std::string_view name) { tap(existing(name)); }

    /// Taps the button of the open alert that has this label.
    void answer(std::string_view label);

private:
    Node& existing(std::string_view name);
};

void PrintTo(const Live& live, std::ostream* out);

/// Besides the default phone: a short one, a tall one with a notch, and a tablet.
inline constexpr Panel small_phone{640, 960};
inline constexpr Panel tall_phone{1080, 2400, 96, 48};
inline constexpr Panel tablet{1536, 2048};

}  // namespace zarvelo
