#pragma once

#include "platform/audio/audio.hpp"
#include "platform/device/device.hpp"
#include "platform/device/plugins.hpp"
#include "platform/device/system.hpp"
#include "platform/display/images.hpp"
#include "platform/display/screen.hpp"
#include "platform/display/stage.hpp"
#include "platform/log.hpp"
#include "platform/loop/clock.hpp"
#include "platform/loop/events.hpp"
#include "platform/loop/input.hpp"
#include "platform/loop/scenes.hpp"
#include "platform/loop/timers.hpp"
#include "platform/loop/tweens.hpp"
#include "platform/net/network.hpp"
#include "platform/physics/physics.hpp"
#include "platform/random.hpp"
#include "platform/render/graphics.hpp"
#include "platform/storage/files.hpp"
#include "platform/storage/locations.hpp"
#include "platform/text/fonts.hpp"
#include "platform/widgets/alerts.hpp"

namespace zarvelo {

/// What a host says about the device that it stands for.
struct Setup {
    Panel panel;
    Device device;
    std::string resources = resource_directory();
    std::string documents;
    /// Makes the wall clock virtual, starting here.
    std::optional<Date> launch_date;
    /// Replaces the seed that the game would choose.
    std::optional<std::uint64_t> seed;
    Log::Sink log;
    /// Without a reminder plugin among them, the shipped one is added.
    Plugins plugins;
};

/// Every service of the platform. A host makes one, feeds it input and calls `step`.
struct Platform {
    explicit Platform(Setup setup);
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;
    ~Platform();

    /// Runs one frame of logic, unless suspended.
    void step();
    void suspend();
    void resume();
    /// Asks the host to end the program after this frame.
    void request_exit(int status = 0) { exit_status = status; }
    /// Announces the exit and removes every node. Whoever owns services that nodes use calls this
    /// before destroying them. Harmless twice.
    void shut_down();

    const Setup setup;
    const Device& device = setup.device;
    Log log;
    Clock clock;
    Random random;
    /// For what is only looked at, so that a sparkle more or less never changes the game.
    Random scenery_random;
    Screen screen;
    Files files;
    Events events;
    Timers timers;
    Tweens tweens;
    Physics physics{events};
    System system;
    Plugins plugins;
    Audio audio;
    Network network;
    Images images;
    Fonts fonts;
    Graphics graphics;
    Stage stage;
    Input input;
    Scenes scenes;
    Alerts alerts{*this};

    bool suspended = false;
    std::optional<int> exit_status;

private:
    bool started_ = false;
    bool shut_down_ = false;
};

}  // namespace zarvelo
