#pragma once

#include <cstdint>

#include "platform/lifetime.hpp"
#include "platform/loop/clock.hpp"

namespace zarvelo {

class Audio;

/// One playing of one sound. Once that is over the handle affects nothing, also when its channel
/// has gone on to another sound; so does a handle of a sound that never started.
class Channel {
public:
    /// Of a sound that found no channel.
    Channel() = default;
    /// Of a sound that was meant for that channel and did not start there.
    explicit Channel(int number) : number_(number) {}

    /// From 1; 0 for a sound that found no channel.
    int number() const { return number_; }
    /// Whether the sound started at all.
    explicit operator bool() const { return audio_ != nullptr; }
    bool operator==(const Channel&) const = default;

    /// Playing or paused.
    bool busy() const;
    bool playing() const { return busy() && !paused(); }
    bool paused() const;
    /// The channel's own volume, before fades and the master volume. 0 unless busy.
    double volume() const;

    void set_volume(double volume) const;
    void pause(bool paused = true) const;
    void resume() const { pause(false); }
    /// Stops the sound when it has faded. The fade waits while the channel is paused.
    void fade_out(Millis time) const;
    void stop() const;

    /// The loop calls `action` after the sound has ended or was stopped; never for one that did not
    /// start.
    Ticket on_finished(const Owner& owner, Callback action) const;

private:
    friend class Audio;
    struct Playback;

    Channel(Audio& audio, int number, std::uint64_t generation)
        : audio_(&audio), number_(number), generation_(generation) {}
    Playback* playback() const;

    Audio* audio_ = nullptr;
    int number_ = 0;
    std::uint64_t generation_ = 0;
};

}  // namespace zarvelo
