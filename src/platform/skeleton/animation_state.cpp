/*
 * Plays a queue of animations and works out the pose for the present moment. The front of track_
 * is what plays, and time_ and next_event_ belong to it alone. advance() moves these on and
 * changes animations, while pose() samples the front and blends it with the stored pose until
 * mix_left_ runs out.
 */
#include "platform/skeleton/animation_state.hpp"

#include <algorithm>
#include <cmath>

namespace zarvelo {

AnimationState::AnimationState(const SkeletonData& data) : data_(data) {}

bool AnimationState::set_animation(std::string_view name, bool loop) {
    const auto next = entry(name, loop);
    if (!next) return false;
    // Has to come before track_ changes, as it samples the animation that is still in front.
    mix_from_here();
    track_ = {*next};
    rewind();
    return true;
}

bool AnimationState::add_animation(std::string_view name, bool loop) {
    if (track_.empty()) return set_animation(name, loop);
    const auto next = entry(name, loop);
    if (next) track_.push_back(*next);
    return next.has_value();
}

std::vector<rig::Event> AnimationState::advance(Seconds step) {
    std::vector<rig::Event> events;
    step = std::max(Seconds{}, step);
    while (!track_.empty()) {
        const Entry playing = track_.front();
        const Seconds duration = playing.animation->duration;
        // What play() leaves of the step carries over: at 0.9 s of a 1 s animation, a step of 0.3
        // s uses 0.1 s and leaves 0.2 s for the next.
        step -= play(step, events);
        if (time_ < duration) break;
        if (track_.size() > 1) {
            mix_from_here();
            track_.pop_front();
        } else if (playing.loop) {
            // Whole rounds within one long step are skipped, with their events.
            const Seconds rest{std::fmod(step.count(), duration.count())};
            // The skipped rounds still count towards the mix. With 1.5 s left and a 1 s loop, 1 s
            // is taken off here and 0.5 s is played.
            mix_left_ -= step - rest;
            step = rest;
        } else {
            mix_left_ -= step;
            break;
        }
        rewind();
    }
    return events;
}

rig::Pose AnimationState::pose() const {
    if (track_.empty()) return rig::setup_pose(data_);
    rig::Pose pose = rig::sample(data_, *track_.front().animation, time_);
    // With a mix time of zero this returns before the division below.
    if (mix_left_ <= 0s) return pose;
    const double progress = easing::in_out_sine(1 - mix_left_ / data_.mix);
    return rig::blend(mixing_from_, std::move(pose), progress);
}

std::optional<AnimationState::Entry> AnimationState::entry(std::string_view name, bool loop) const {
    const auto found = data_.animations.find(name);
    if (found == data_.animations.end()) return std::nullopt;
    // The name comes from the data's own key, so it outlives the caller's string.
    return Entry{found->first, &found->second, loop};
}

// Mixing starts from the pose that shows, so that breaking into a mix makes no jump.
void AnimationState::mix_from_here() {
    // pose() still needs the old mix, so mix_left_ is reset only afterwards.
    mixing_from_ = pose();
    mix_left_ = data_.mix;
}

void AnimationState::rewind() {
    time_ = {};
    next_event_ = 0;
}

// Plays no further than the animation's end, and answers how much of `step` that took.
Seconds AnimationState::play(Seconds step, std::vector<rig::Event>& events) {
    const rig::Animation& animation = *track_.front().animation;
    const Seconds used = std::min(step, animation.duration - time_);
    time_ = std::min(time_ + step, animation.duration);
    mix_left_ -= used;
    // Relies on events being in order of time. One at the very end is still passed before
    // rewind().
    while (next_event_ < animation.events.size() && animation.events[next_event_].time <= time_) {
        events.push_back(animation.events[next_event_++]);
    }
    return used;
}

}  // namespace zarvelo
