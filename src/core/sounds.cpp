/*
 * Plays effects, voice lines and music by name. Effects and voices go through play_sound, which
 * checks the sound switch and has load_sound load the file on first use; play_event_sound and
 * play_success only pick a name for it. Music takes its own path in bgMusic, which plays from
 * loaded_ and obeys the music switch by pausing. The toggles write to the shared session and save
 * it.
 */
#include "core/sounds.hpp"

#include "core/core.hpp"

namespace zarvelo {
namespace {

constexpr std::string_view success_sounds[] = {"success_02", "success_04", "success_05"};

// The itunes edition and any simulator get ".caf"; the rest get ".ogg".
std::string extension(const Core& core) {
    const bool itunes = core.morvik_settings.targetPlatform == Edition::itunes;
    return itunes || core.platform.device.simulator ? ".caf" : ".ogg";
}

}  // namespace

Sounds::Sounds(Core& core)
    : sounds_def(define_sounds(extension(core))),
      core_(core),
      audio_(core.platform.audio),
      print_(core, "SOUNDS") {
    audio_.set_master_volume(1);
    // Music has no row among the sound definitions, so it is entered in loaded_ by hand. That
    // entry is what lets bgMusic find it.
    audio_.load(loaded_["bg_music"] = "sfx/bg_music" + extension(core));
}

const SoundDefinition* Sounds::load_sound(std::string_view name) {
    const auto entry = sounds_def.find(name);
    if (entry == sounds_def.end()) return nullptr;
    const SoundDefinition& definition = entry->second;
    // Inserting succeeds only for a name that is not there yet, so a second request skips the
    // load.
    if (loaded_.try_emplace(entry->first, definition.filename).second) {
        audio_.load(definition.filename);
        print_("loaded sound {}", name);
    }
    return &definition;
}

Channel Sounds::play_sound(std::string_view name, const SoundOptions& options) {
    // What does not play still names the channel that it was asked for.
    const Channel asked = options.channel ? Channel{*options.channel} : Channel{};
    // With sound switched off the file is not even loaded.
    const SoundDefinition* sound = core_.session.sound ? load_sound(name) : nullptr;
    if (!sound) return asked;

    const double volume = options.volume.value_or(sound->volume);
    Channel channel = audio_.play(
        sound->filename, {.loops = options.loops, .volume = volume, .channel = options.channel});
    if (!channel) channel = asked;
    print_("play sound {} on channel {} at volume {}", name, channel.number(), volume);
    if (core_.morvik_settings.debug_osd) show_on_screen(name, volume, sound->filename);
    return channel;
}

void Sounds::show_on_screen(std::string_view name, double volume, std::string_view filename) {
    core_.osd.show({.text = fmt::format("{} ({}) {}", name, volume, filename),
                    .font = system_font,
                    .size = 10,
                    .color = {0, 0, 1},
                    .x = 100,
                    .y = 160,
                    .fadeout_delay = 3000ms,
                    .distance = 160});
}

Channel Sounds::play_event_sound(std::string_view group, bool free) {
    const auto entry = event_groups.find(group);
    if (entry == event_groups.end()) return {};

    SoundOptions options;
    // The line before is stopped even if the new one then does not play. A free line names no
    // channel, so it leaves the event channel alone.
    if (!free) {
        audio_.channel(event_channel).stop();
        options.channel = event_channel;
    }
    const std::string& line = core_.platform.random.pick(entry->second);
    print_("playing event sound: {}", line);
    return play_sound(line, options);
}

Channel Sounds::play_success() {
    return play_sound(core_.platform.random.pick(success_sounds));
}

Channel Sounds::bgMusic(std::string_view name, double volume) {
    Channel& music = channels.bgMusic;
    // Only music that is playing can fade; otherwise the channel is simply stopped.
    music.playing() ? music.fade_out(1000ms) : music.stop();
    // Forgets the old track, so toggleMusic no longer reaches it while it fades, and a name that
    // is not loaded returns an empty channel.
    music = {};

    if (const auto sound = loaded_.find(name); sound != loaded_.end()) {
        music = audio_.play(sound->second,
                            {.loops = loop_forever, .volume = volume, .fade_in = 3000ms});
        // The track is started even when music is off and paused at once, so toggleMusic has a
        // channel to resume.
        music.pause(!core_.session.music);
    }
    return music;
}

bool Sounds::toggleMusic(bool on) {
    channels.bgMusic.pause(!on);
    core_.session.music = on;
    utils::saveSession(core_);
    return on;
}

bool Sounds::toggleSound(bool on) {
    core_.session.sound = on;
    utils::saveSession(core_);
    return on;
}

void Sounds::destroy() {
    audio_.unload_all();
    // Without this, load_sound would take the unloaded files for loaded ones and skip loading
    // them.
    loaded_.clear();
    channels = {};
}

}  // namespace zarvelo
