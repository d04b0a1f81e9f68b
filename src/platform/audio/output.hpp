#pragma once

#include <string>

#include "platform/loop/clock.hpp"

namespace zarvelo {

/// A sound that exists. Only an output decodes it.
struct SoundFile {
    /// Within the resource directory, and in full.
    std::string name;
    std::string path;
    Millis length;
};

/// What makes the channels heard. It follows them, and has no say in their state.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    /// Replaces whatever the channel still sounds. False when the file does not open.
    virtual bool start(int channel, const SoundFile& sound, int loops, double gain) = 0;
    virtual void stop(int channel) = 0;
    virtual void set_gain(int channel, double gain) = 0;
    virtual void set_paused(int channel, bool paused) = 0;
    /// Called once a frame.
    virtual void step() {}
    /// Falls silent, and frees what it has decoded.
    virtual void unload_all() = 0;
};

}  // namespace zarvelo
