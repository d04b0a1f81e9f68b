#pragma once

#include <array>
#include <map>
#include <optional>
#include <string_view>

#include "platform/audio/channel.hpp"
#include "platform/audio/output.hpp"

namespace zarvelo {

class Events;
class Files;
class Log;

inline constexpr int loop_forever = -1;

struct PlayOptions {
    /// How many more times the sound plays after the first, or `loop_forever`.
    int loops = 0;
    double volume = 1;
    Millis fade_in{};
    /// Takes this channel from whatever has it, instead of the lowest free one.
    std::optional<int> channel;
};

/// Sent on the event bus, for hosts that keep a record.
struct SoundStarted {
    std::string file;
    double volume;
    int loops;
};

struct Channel::Playback {
    std::uint64_t generation;
    /// Infinite for an endless loop.
    Millis left;
    double volume;
    /// The fade's factor, and how much that changes in a millisecond.
    double fade;
    double fade_rate;
    bool paused = false;
};

/// The channels. They run on the game's clock, from the files' lengths, so a game goes the same way
/// whether or not anything is heard.
class Audio {
public:
    static constexpr int channel_count = 32;

    Audio(const Files& files, Events& events, Log& log)
        : files_(files), events_(events), log_(log) {}

    /// Makes the sounds that start from now on heard. Null means silence.
    void attach(std::unique_ptr<AudioOutput> output) { output_ = std::move(output); }

    /// A resource; a ".caf" name stands for the ".ogg" file of the same stem. Null, and logged
    /// once, when it is absent or damaged.
    const SoundFile* load(std::string_view name);
    /// Stops every channel, and frees every decoded sound.
    void unload_all();

    /// Loads the sound if need be. Empty when that fails or no channel is free.
    Channel play(std::string_view name, const PlayOptions& options = {});
    /// What that channel has now; empty when it is free.
    Channel channel(int number);
    int busy_channels() const;

    void pause_all(bool paused = true);
    void resume_all() { pause_all(false); }
    double master_volume() const { return master_volume_; }
    void set_master_volume(double volume);

    /// Silences the output, and leaves the channels as they are.
    void set_suspended(bool suspended);
    void step();

private:
    friend class Channel;
    using Playback = Channel::Playback;

    struct Completion : Task {
        Completion(const Owner& owner, Channel channel, Callback action)
            : Task(owner), channel(channel), action(std::move(action)) {}
        Channel channel;
        Callback action;
    };

    std::optional<Playback>& slot(int number) { return slots_.at(number - 1); }
    int free_channel() const;
    double gain(const Playback& playback) const;
    void advance(int number, Playback& playback);
    void update_output(int number);

    const Files& files_;
    Events& events_;
    Log& log_;
    std::map<std::string, std::optional<SoundFile>, std::less<>> sounds_;
    std::array<std::optional<Playback>, channel_count> slots_;
    std::uint64_t generation_ = 0;
    double master_volume_ = 1;
    bool suspended_ = false;
    TaskList<Completion> completions_;
    std::unique_ptr<AudioOutput> output_;
};

}  // namespace zarvelo
