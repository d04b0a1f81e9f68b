#include "platform/audio/speaker.hpp"

#include <cmath>

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/core.h>

#include "platform/audio/audio.hpp"
#include "platform/log.hpp"

namespace zarvelo {
namespace {

constexpr int sample_rate = 44100;
constexpr int buffer_samples = 1024;
/// A longer sound is decoded while it plays: doing so first would stall the game.
constexpr Millis longest_decoded = 10s;

struct Free {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
};

/// The mixer numbers its channels from 0, and has one stream beside them, which stands in for the
/// channel of a long sound.
class Speaker : public AudioOutput {
public:
    Speaker() { Mix_AllocateChannels(Audio::channel_count); }
    ~Speaker() override {
        Speaker::unload_all();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool start(int channel, const SoundFile& sound, int loops, double gain) override {
        stop(channel);
        const bool streamed = sound.length > longest_decoded && !Mix_PlayingMusic();
        if (streamed) stream_channel_ = channel;
        set_gain(channel, gain);
        return streamed ? start_stream(sound, loops) : start_decoded(channel, sound, loops);
    }

    void stop(int channel) override {
        Mix_HaltChannel(channel - 1);
        if (channel == stream_channel_) close_stream();
    }

    void set_gain(int channel, double gain) override {
        const int volume = static_cast<int>(std::lround(gain * MIX_MAX_VOLUME));
        Mix_Volume(channel - 1, volume);
        if (channel == stream_channel_) Mix_VolumeMusic(volume);
    }

    void set_paused(int channel, bool paused) override {
        paused ? Mix_Pause(channel - 1) : Mix_Resume(channel - 1);
        if (channel == stream_channel_) paused ? Mix_PauseMusic() : Mix_ResumeMusic();
    }

    // Freeing a sound stops the channels that play it.
    void unload_all() override {
        decoded_.clear();
        close_stream();
    }

private:
    bool start_decoded(int channel, const SoundFile& sound, int loops) {
        const auto [entry, is_new] = decoded_.try_emplace(sound.path);
        auto& chunk = entry->second;
        if (is_new) chunk.reset(Mix_LoadWAV(sound.path.c_str()));
        return chunk && Mix_PlayChannel(channel - 1, chunk.get(), std::max(loops, -1)) >= 0;
    }

    bool start_stream(const SoundFile& sound, int loops) {
        stream_.reset(Mix_LoadMUS(sound.path.c_str()));
        return stream_ && Mix_PlayMusic(stream_.get(), loops < 0 ? -1 : loops + 1) == 0;
    }

    void close_stream() {
        stream_.reset();
        stream_channel_ = 0;
    }

    std::map<std::string, std::unique_ptr<Mix_Chunk, Free>> decoded_;
    std::unique_ptr<Mix_Music, Free> stream_;
    int stream_channel_ = 0;
};

}  // namespace

std::unique_ptr<AudioOutput> open_speaker(const Log& log) {
    const bool has_driver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (has_driver &&
        Mix_OpenAudioDevice(sample_rate, AUDIO_S16SYS, 2, buffer_samples, nullptr, 0) == 0) {
        return std::make_unique<Speaker>();
    }
    log.print(fmt::format("Playing without sound: {}", SDL_GetError()));
    if (has_driver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
}

}  // namespace zarvelo
