/*
 * Computes where each bone of a skeleton lies at a given moment. `sample` lays an animation's
 * values over the setup pose, `blend` mixes two poses, and `place_bones` turns the local
 * transforms into placements in one walk through the list. That walk needs a bone's parent, and a
 * limb's target, to stand earlier in the list, which the parser enforces.
 */
#include "platform/skeleton/pose.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zarvelo::rig {
namespace {

constexpr double Transform::*all_channels[] = {&Transform::x,        &Transform::y,
                                               &Transform::rotation, &Transform::scale_x,
                                               &Transform::scale_y,  &Transform::bend};

// Outside its keys a curve holds its first or last value. `upper_bound` passes over keys at `time`
// itself, so the later of two keys at one time counts and the gap divided by is never zero. Linear
// keys of 0 at 0 s and 10 at 2 s give 2.5 at 0.5 s. `keys` must not be empty.
double value_at(const Curve& curve, Seconds time) {
    const auto next = std::ranges::upper_bound(curve.keys, time, {}, &Curve::Key::time);
    if (next == curve.keys.begin()) return next->value;
    const Curve::Key& last = *std::prev(next);
    if (next == curve.keys.end()) return last.value;
    const double progress = (time - last.time) / (next->time - last.time);
    return std::lerp(last.value, next->value, next->ease(progress));
}

Placement hang(const Placement& parent, const Transform& local) {
    // The parent's stretch moves the point where this bone hangs, but stays out of the scale that
    // is handed down.
    const Matrix frame = Matrix::place(parent.position, parent.rotation,
                                       parent.scale_x * parent.stretch, parent.scale_y);
    return {frame * Point{local.x, local.y}, parent.rotation + local.rotation,
            parent.scale_x * local.scale_x, parent.scale_y * local.scale_y};
}

/// Turns and stretches a bone, which is `length` points long, so that it ends at `tip`.
void aim(Placement& bone, double length, Point tip) {
    const Point way = tip - bone.position;
    bone.rotation = std::atan2(way.y, way.x) * 180 / std::numbers::pi;
    bone.stretch = length > 0 ? std::hypot(way.x, way.y) / length : 1;
}

/// Where two bones of these lengths meet on their way from `root` to `tip`. A `bend` short of 1 or
/// -1 swings the joint towards the viewer, which is how it changes sides without a jump.
Point joint(Point root, Point tip, double upper, double lower, double bend) {
    const Point way = tip - root;
    const double span = std::hypot(way.x, way.y);
    if (span == 0) return root + Point{upper, 0};
    // Out of reach, the bones lie straight and share the gap by length: 30 and 20 over a span of
    // 100 meet at 60, and `aim` stretches both twofold.
    if (span >= upper + lower) return root + way * (upper / (upper + lower));
    // By the law of cosines, 5 and 5 over a span of 6 give 3 along and, at a bend of 1, 4 aside. A
    // target too near needs the clamp: 10 and 4 over 2 give 22, and the root below would be of a
    // negative number.
    const double along =
        std::clamp((span * span + upper * upper - lower * lower) / (2 * span), -upper, upper);
    const double aside = bend * std::sqrt(upper * upper - along * along);
    return root + (way * along + Point{-way.y, way.x} * aside) / span;
}

}  // namespace

Pose setup_pose(const SkeletonData& data) {
    Pose pose;
    for (const Bone& bone : data.bones) pose.bones.push_back(bone.setup);
    pose.attachments.resize(data.slots.size());
    return pose;
}

Pose sample(const SkeletonData& data, const Animation& animation, Seconds time) {
    Pose pose = setup_pose(data);
    for (const Curve& curve : animation.curves) {
        const bool factor =
            curve.channel == &Transform::scale_x || curve.channel == &Transform::scale_y;
        const double change = value_at(curve, time);
        double& value = pose.bones[curve.bone].*curve.channel;
        // A setup scale of 2 with a key of 1.5 gives 3; a setup rotation of 30 with a key of -10
        // gives 20.
        value = factor ? value * change : value + change;
    }
    for (const Swap& swap : animation.swaps) {
        // Swaps are sorted by time, so the last one that has come due wins.
        if (swap.time <= time) pose.attachments[swap.slot] = swap.attachment;
    }
    return pose;
}

Pose blend(const Pose& from, Pose to, double progress) {
    for (std::size_t i = 0; i < to.bones.size(); ++i) {
        for (const auto channel : all_channels) {
            double& value = to.bones[i].*channel;
            // Rotations mix as plain numbers: from 350 to 10 degrees the bone turns back through
            // 180.
            value = std::lerp(from.bones[i].*channel, value, progress);
        }
    }
    return to;
}

std::vector<Placement> place_bones(const SkeletonData& data, const Pose& pose) {
    const Placement origin{.scale_x = data.scale, .scale_y = data.scale};
    std::vector<Placement> placed;
    placed.reserve(data.bones.size());
    for (std::size_t i = 0; i < data.bones.size(); ++i) {
        const Bone& bone = data.bones[i];
        Placement here = hang(bone.parent ? placed[*bone.parent] : origin, pose.bones[i]);
        const double length = bone.length * std::abs(here.scale_x);
        const Bone* above = bone.parent ? &data.bones[*bone.parent] : nullptr;
        if (bone.limb) {
            const double lower = data.bones[bone.limb->lower].length * std::abs(here.scale_x);
            const Point tip = placed[bone.limb->target].position;
            aim(here, length, joint(here.position, tip, length, lower, pose.bones[i].bend));
        } else if (above && above->limb && above->limb->lower == i) {
            // The upper bone was aimed at the joint before this one was hung, so only the rest of
            // the way to the target is left.
            aim(here, length, placed[above->limb->target].position);
        }
        placed.push_back(here);
    }
    return placed;
}

}  // namespace zarvelo::rig
