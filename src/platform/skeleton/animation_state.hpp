#pragma once

#include <deque>

#include "platform/skeleton/pose.hpp"

namespace zarvelo {

/// Plays a skeleton's animations one after another, each mixed in from the pose before it. The last
/// one stays on its final pose, unless it loops.
class AnimationState {
public:
    /// `data` must outlast the state.
    explicit AnimationState(const SkeletonData& data);

    /// Replaces what plays and what is queued. An unknown name changes nothing and answers false.
    bool set_animation(std::string_view name, bool loop);
    /// Queues an animation, to start when the one before it ends or next comes round.
    bool add_animation(std::string_view name, bool loop);

    /// Moves time on, and answers the events that it passed. They are returned, not called back, so
    /// that whoever handles them is free to change the animation.
    std::vector<rig::Event> advance(Seconds step);

    rig::Pose pose() const;
    /// The name of what plays. Empty before the first animation.
    std::string_view current() const { return track_.empty() ? "" : track_.front().name; }

private:
    struct Entry {
        std::string_view name;
        const rig::Animation* animation;
        bool loop;
    };

    std::optional<Entry> entry(std::string_view name, bool loop) const;
    void mix_from_here();
    void rewind();
    Seconds play(Seconds step, std::vector<rig::Event>& events);

    const SkeletonData& data_;
    /// What plays, then what waits.
    std::deque<Entry> track_;
    Seconds time_{};
    std::size_t next_event_ = 0;
    rig::Pose mixing_from_;
    Seconds mix_left_{};
};

}  // namespace zarvelo
