#pragma once

#include <string>
#include <string_view>

#include "platform/audio/channel.hpp"

namespace zarvelo {

class Node;
struct Core;

/// A place for one looping sound, which falls silent when its node is removed:
///
///     ChannelSlot hum{*this, core};
class ChannelSlot : public Owner {
public:
    ChannelSlot(Node& node, Core& core);
    ~ChannelSlot() { stop(); }

    /// Loops the sound in place of any other, and calls off a planned stop. One that is playing
    /// already runs on.
    void start(std::string_view sound);
    void stop();
    void stop_after(Millis delay);
    /// For every stroke of a tool: the sound runs on while these calls keep coming, and ends with
    /// the turn of the loop in which they stopped.
    void sustain(std::string_view sound, Millis loop_length);

    /// Never true while sound is switched off, so no rule of the game may depend on it.
    bool playing() const { return channel_.busy(); }

private:
    Weak<Node> node_;
    Core& core_;
    Channel channel_;
    std::string sound_;
    Millis started_{};
    Handle stop_timer_;
};

}  // namespace zarvelo
