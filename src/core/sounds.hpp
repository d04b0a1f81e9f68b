#pragma once

#include <optional>

#include "core/debug_printer.hpp"
#include "core/sounds_def.hpp"
#include "platform/audio/audio.hpp"

namespace zarvelo {

struct SoundOptions {
    /// Without one, the definition's.
    std::optional<double> volume;
    /// How many more times the sound plays after the first, or `loop_forever`.
    int loops = 0;
    /// Takes this channel from whatever has it.
    std::optional<int> channel;
};

/// Effects, voices and music by name, under the player's two switches. What does not play, because
/// sound is off, the name has no definition or no channel is free, gives a Channel that has not
/// started: of the channel asked for, if any.
class Sounds {
public:
    /// Voice lines play here, one at a time.
    static constexpr int event_channel = 32;

    explicit Sounds(Core& core);

    const SoundDefinitions sounds_def;
    const EventGroups event_groups = define_event_groups();
    struct {
        Channel bgMusic;
    } channels;

    /// Loads the sound unless it is loaded. Null when the name has no definition.
    const SoundDefinition* load_sound(std::string_view name);

    Channel play_sound(std::string_view name, const SoundOptions& options = {});
    /// A random line of the group. It cuts the line before it short, unless it is `free`.
    Channel play_event_sound(std::string_view group, bool free = false);
    Channel buttonSound(double volume = 1) { return play_sound("snd_generic", {.volume = volume}); }
    Channel play_success();

    /// Fades a loaded sound in, over the music before it, and loops it. While the music is
    /// switched off it waits, paused.
    Channel bgMusic(std::string_view name, double volume = 1);

    /// Each saves the switch and returns it. Effects that are playing go on.
    bool toggleMusic(bool on);
    bool toggleSound(bool on);

    /// Stops every channel and unloads every sound.
    void destroy();

private:
    void show_on_screen(std::string_view name, double volume, std::string_view filename);

    Core& core_;
    Audio& audio_;
    DebugPrinter print_;
    /// The file of each sound that is loaded.
    std::map<std::string, std::string, std::less<>> loaded_;
};

}  // namespace zarvelo
