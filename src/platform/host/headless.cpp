/*
 * Runs a platform frame by frame without a window, and records the errors, sounds and pages it
 * reports. The input methods queue their events and then run one frame. `wait`, `touch` and
 * `press` all go through the virtual `frame`, so an override takes part in them.
 */
#include "platform/host/headless.hpp"

#include <fstream>

#include "platform/render/codec.hpp"

namespace zarvelo {

Headless::Headless(Setup setup) : platform(completed(std::move(setup))) {
    platform.events.listen<UnhandledError>(
        *this, [this](const UnhandledError& error) { errors_.push_back(error.message); });
    platform.events.listen<SoundStarted>(
        *this, [this](const SoundStarted& sound) { sounds.push_back(sound.file); });
    platform.events.listen<OpenUrl>(*this,
                                    [this](const OpenUrl& page) { urls.push_back(page.url); });
}

Headless::~Headless() {
    // The listeners write to members that are destroyed before `platform`, so it is shut down
    // while those still exist.
    platform.shut_down();
}

Live Headless::live() const {
    return {platform.stage.nodes(),      platform.timers.running(), platform.tweens.running(),
            platform.events.listeners(), platform.physics.bodies(), platform.audio.busy_channels()};
}

Setup Headless::completed(Setup setup) {
    // Called while `platform` is still being built: of this class's data members, only `scratch_`
    // exists yet.
    if (setup.documents.empty()) setup.documents = scratch_.emplace().path();
    setup.launch_date = setup.launch_date.value_or(default_launch);
    setup.seed = setup.seed.value_or(1);
    return setup;
}

void Headless::frame() {
    if (patience > 0ms) platform.network.settle(patience);
    platform.step();
}

void Headless::wait(Millis time) {
    for (Millis waited{}; !reached(waited, time); waited += frame_period) frame();
}

void Headless::touch(Touch::Phase phase, Point position) {
    platform.input.queue(phase, position);
    frame();
}

void Headless::press(const std::string& key) {
    platform.input.queue(Key{key, Key::Phase::down});
    platform.input.queue(Key{key, Key::Phase::up});
    frame();
}

void Headless::away(std::chrono::seconds time) {
    platform.suspend();
    platform.clock.skip(time);
    platform.resume();
}

bool Headless::shot(const std::string& path) {
    const auto bytes = encode(platform.graphics.capture(), path);
    // The flush brings out write errors before the stream is tested.
    return bytes && std::ofstream(path, std::ios::binary) << *bytes << std::flush;
}

}  // namespace zarvelo
