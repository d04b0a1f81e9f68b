#include "core/channel_slot.hpp"

#include <cmath>

#include "core/core.hpp"

namespace zarvelo {

ChannelSlot::ChannelSlot(Node& node, Core& core) : node_(node), core_(core) {
    node.at_removal([slot = Weak{*this}] {
        if (slot) slot->stop();
    });
}

void ChannelSlot::start(std::string_view sound) {
    stop_timer_.cancel();
    if (!node_ || (playing() && sound == sound_)) return;
    channel_.stop();
    sound_ = sound;
    channel_ = core_.sounds.play_sound(sound, {.loops = loop_forever});
    started_ = core_.platform.clock.now();
}

void ChannelSlot::stop() {
    stop_timer_.cancel();
    channel_.stop();
}

void ChannelSlot::stop_after(Millis delay) {
    stop_timer_ = core_.platform.timers.after(*this, delay, [this] { stop(); });
}

void ChannelSlot::sustain(std::string_view sound, Millis loop_length) {
    start(sound);
    const Millis played = core_.platform.clock.now() - started_;
    const Millis left = loop_length - Millis{std::fmod(played.count(), loop_length.count())};
    // Strokes come with the input of a frame, after the timers of the one before. A turn that ends
    // before the next stroke can come waits for it that one frame, or the steady sound would
    // break off and start again at every turn.
    stop_after(reached(frame_period, left) ? left + frame_period : left);
}

}  // namespace zarvelo
