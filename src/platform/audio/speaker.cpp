#include "platform/audio/speaker.hpp"

#include <cmath>
#include <future>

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
/// Above this many bytes, the decoded sounds that were played longest ago are freed.
constexpr std::size_t decoded_budget = 4 << 20;

struct Free {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
};

using Chunk = std::unique_ptr<Mix_Chunk, Free>;

/// A short sound. It is decoded on a thread of its own, which takes less than a frame but much more
/// than a frame's logic.
class Effect {
public:
    explicit Effect(const std::string& path)
        : chunk_(std::async(std::launch::async,
                            [path] { return Chunk{Mix_LoadWAV(path.c_str())}; })) {}

    bool ready() const { return chunk_.wait_for(0s) == std::future_status::ready; }
    /// Null until it is ready, and for good when the file is damaged.
    Mix_Chunk* chunk() const { return ready() ? chunk_.get().get() : nullptr; }
    std::size_t bytes() const { return chunk() ? chunk()->alen : 0; }

    bool in_use() const {
        for (int i = 0; i < Audio::channel_count; ++i) {
            if (Mix_Playing(i) && Mix_GetChunk(i) == chunk()) return true;
        }
        return false;
    }

    std::uint64_t last_played = 0;

private:
    std::shared_future<Chunk> chunk_;
};

/// The mixer numbers its channels from 0, and has one stream beside them, which stands in for the
/// channel of a long sound.
class Speaker : public AudioOutput {
public:
    explicit Speaker(Log& log) : log_(log) { Mix_AllocateChannels(Audio::channel_count); }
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
        if (streamed) return start_stream(sound, loops);

        const auto [effect, is_new] = effects_.try_emplace(sound.name, sound.path);
        effect->second.last_played = ++plays_;
        cues_[channel] = {sound.name, std::max(loops, -1)};
        if (is_new) keep_to_budget();
        step();
        return true;
    }

    void stop(int channel) override {
        cues_.erase(channel);
        Mix_HaltChannel(channel - 1);
        if (channel == stream_channel_) close_stream();
    }

    void set_gain(int channel, double gain) override {
        const int volume = static_cast<int>(std::lround(gain * MIX_MAX_VOLUME));
        Mix_Volume(channel - 1, volume);
        if (channel == stream_channel_) Mix_VolumeMusic(volume);
    }

    void set_paused(int channel, bool paused) override {
        if (cues_.contains(channel)) cues_[channel].paused = paused;
        paused ? Mix_Pause(channel - 1) : Mix_Resume(channel - 1);
        if (channel == stream_channel_) paused ? Mix_PauseMusic() : Mix_ResumeMusic();
    }

    void step() override {
        std::erase_if(cues_, [this](const auto& item) { return play(item.first, item.second); });
    }

    // Freeing a sound stops the channels that play it.
    void unload_all() override {
        cues_.clear();
        effects_.clear();
        close_stream();
    }

private:
    /// What a channel plays as soon as it is decoded.
    struct Cue {
        std::string sound;
        int loops = 0;
        bool paused = false;
    };

    /// False while it must wait.
    bool play(int channel, const Cue& cue) {
        const Effect& effect = effects_.at(cue.sound);
        if (cue.paused || !effect.ready()) return false;
        if (!effect.chunk() || Mix_PlayChannel(channel - 1, effect.chunk(), cue.loops) < 0) {
            log_.missing_asset(cue.sound);
        }
        return true;
    }

    void keep_to_budget() {
        std::size_t bytes = 0;
        std::map<std::uint64_t, std::string> oldest_first;
        for (const auto& [name, effect] : effects_) {
            bytes += effect.bytes();
            oldest_first[effect.last_played] = name;
        }
        for (const auto& [when, name] : oldest_first) {
            if (bytes <= decoded_budget) break;
            const Effect& effect = effects_.at(name);
            const auto awaits = [&name = name](const auto& item) {
                return item.second.sound == name;
            };
            if (!effect.ready() || effect.in_use() || std::ranges::any_of(cues_, awaits)) continue;
            bytes -= std::min(bytes, effect.bytes());
            effects_.erase(name);
        }
    }

    bool start_stream(const SoundFile& sound, int loops) {
        stream_.reset(Mix_LoadMUS(sound.path.c_str()));
        return stream_ && Mix_PlayMusic(stream_.get(), loops < 0 ? -1 : loops + 1) == 0;
    }

    void close_stream() {
        stream_.reset();
        stream_channel_ = 0;
    }

    Log& log_;
    std::map<std::string, Effect> effects_;
    std::uint64_t plays_ = 0;
    std::map<int, Cue> cues_;
    std::unique_ptr<Mix_Music, Free> stream_;
    int stream_channel_ = 0;
};

}  // namespace

std::unique_ptr<AudioOutput> open_speaker(Log& log) {
    const bool has_driver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (has_driver &&
        Mix_OpenAudioDevice(sample_rate, AUDIO_S16SYS, 2, buffer_samples, nullptr, 0) == 0) {
        // Before the threads that need it.
        Mix_Init(MIX_INIT_OGG);
        return std::make_unique<Speaker>(log);
    }
    log.print(fmt::format("Playing without sound: {}", SDL_GetError()));
    if (has_driver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
}

}  // namespace zarvelo
