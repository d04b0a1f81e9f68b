/*
 * Gives a node one current sound, held in sound_channel. play_sound replaces that channel,
 * fade_sound and cancel_sound act on it, and the finish handler empties it when its own sound is
 * over. add_sound_functions also ties cancel_sound to the removal of the node.
 */
#include "core/sound_functions.hpp"

#include "core/core.hpp"

namespace zarvelo {
namespace {

DebugPrinter printer(const Core& core) {
    return {core, "OBJECT"};
}

}  // namespace

SoundFunctions::SoundFunctions(Node& node, Core& core)
    : sounding_node_(node), sounding_core_(core) {}

Channel SoundFunctions::play_sound(std::string_view sound, OwnSoundOptions options) {
    Core& core = sounding_core_;
    // When sound is off, the node is gone or the name is undefined, the current channel stays as
    // it was.
    if (!core.session.sound || !sounding_node_) return sound_channel;
    const SoundDefinition* definition = core.sounds.load_sound(sound);
    if (!definition) return sound_channel;

    const double volume = options.volume.value_or(definition->volume);
    const Channel channel =
        core.platform.audio.play(definition->filename, {.loops = options.loops, .volume = volume});
    printer(core)("{}play sound {} on channel {} at volume {}", channel ? "" : "COULDNT ", sound,
                  channel.number(), volume);
    channel.on_finished(*sounding_node_, [this, channel, callback = std::move(options.callback)] {
        printer(sounding_core_)("playback finished on channel {}", channel.number());
        // A newer sound may have taken the member by now, and it must not be forgotten. Clearing
        // comes before the callback, so a sound that the callback starts is kept.
        if (sound_channel == channel) sound_channel = {};
        if (callback) callback();
    });
    return sound_channel = channel;
}

void SoundFunctions::fade_sound(Millis time) {
    if (!sound_channel) return;
    printer(sounding_core_)("fade sound on channel {}", sound_channel.number());
    sound_channel.fade_out(time);
}

void SoundFunctions::cancel_sound() {
    if (!sound_channel) return;
    printer(sounding_core_)("stop sound on channel {}", sound_channel.number());
    // The member is emptied first, so it no longer holds this channel if stopping runs the finish
    // handler.
    std::exchange(sound_channel, {}).stop();
}

std::shared_ptr<SoundFunctions> add_sound_functions(Node& node, Core& core) {
    auto functions = std::make_shared<SoundFunctions>(node, core);
    // The handler shares ownership, so the functions stay alive with it even if the caller drops
    // the result.
    node.at_removal([functions] { functions->cancel_sound(); });
    return functions;
}

}  // namespace zarvelo
