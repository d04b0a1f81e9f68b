/*
 * Acts on a playing through its channel number and generation, without holding on to the playing
 * itself. Each call looks the slot up afresh, and has no effect once the slot is empty or belongs
 * to a later generation. Changes are written to the slot first and then passed to the output.
 */
#include "platform/audio/channel.hpp"

#include "platform/audio/audio.hpp"

namespace zarvelo {

Channel::Playback* Channel::playback() const {
    if (!audio_) return nullptr;
    auto& slot = audio_->slot(number_);
    return slot && slot->generation == generation_ ? &*slot : nullptr;
}

bool Channel::busy() const {
    return playback() != nullptr;
}

bool Channel::paused() const {
    return busy() && playback()->paused;
}

double Channel::volume() const {
    return busy() ? playback()->volume : 0;
}

void Channel::set_volume(double volume) const {
    if (!busy()) return;
    playback()->volume = std::clamp(volume, 0.0, 1.0);
    audio_->update_output(number_);
}

void Channel::pause(bool paused) const {
    if (!busy()) return;
    playback()->paused = paused;
    audio_->update_output(number_);
}

void Channel::fade_out(Millis time) const {
    if (!busy()) return;
    // From a level of 0 the rate would be 0 too, and the sound would never end.
    if (time <= 0ms || playback()->fade == 0) return stop();
    // Starts from the present level, also in the middle of a fade-in: 0.5 over 250 ms is -0.002
    // per millisecond.
    playback()->fade_rate = -playback()->fade / time.count();
}

void Channel::stop() const {
    if (!busy()) return;
    audio_->slot(number_).reset();
    if (audio_->output_) audio_->output_->stop(number_);
}

// On a playing that is already over, the action falls due at the next step.
Ticket Channel::on_finished(const Owner& owner, Callback action) const {
    if (!audio_) return {};
    return audio_->completions_.add(owner, *this, std::move(action));
}

}  // namespace zarvelo
