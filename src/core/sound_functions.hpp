#pragma once

#include <optional>
#include <string_view>

#include "platform/audio/channel.hpp"

namespace zarvelo {

class Node;
struct Core;

struct OwnSoundOptions {
    /// How many more times the sound plays after the first, or `loop_forever`.
    int loops = 0;
    /// Without one, the definition's.
    std::optional<double> volume;
    /// Called when the sound has ended or was stopped, unless the node is gone by then.
    Callback callback;
};

/// A node's own sound: the last one that it started, which stops when the node is removed. Every
/// Object has these functions. For an effect that outlasts its node, use `core.sounds`.
class SoundFunctions {
public:
    SoundFunctions(Node& node, Core& core);
    SoundFunctions(const SoundFunctions&) = delete;
    SoundFunctions& operator=(const SoundFunctions&) = delete;

    /// Empty once the sound is over.
    Channel sound_channel;

    /// Returns `sound_channel`. The sound before it plays on, no longer the node's own.
    Channel play_sound(std::string_view sound, OwnSoundOptions options = {});
    void fade_sound(Millis time = 1000ms);
    void cancel_sound();

private:
    Weak<Node> sounding_node_;
    Core& sounding_core_;
};

/// The same for a node that is no Object.
std::shared_ptr<SoundFunctions> add_sound_functions(Node& node, Core& core);

}  // namespace zarvelo
