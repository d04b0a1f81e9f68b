#pragma once

#include "platform/skeleton/skeleton_data.hpp"

namespace zarvelo::rig {

/// One moment of a skeleton.
struct Pose {
    std::vector<Transform> bones;
    /// For each slot, the key that an animation has put there.
    std::vector<std::optional<std::string>> attachments;
};

/// Where a bone ends up, in points from the skeleton's origin.
struct Placement {
    Point position;
    double rotation = 0;
    double scale_x = 1, scale_y = 1;
    /// Lengthens a limb's bone and its pictures, but not the bones that hang from it.
    double stretch = 1;
};

Pose setup_pose(const SkeletonData& data);
Pose sample(const SkeletonData& data, const Animation& animation, Seconds time);
/// The bones `progress` of the way there. Pictures cannot be blended: they are those of `to`.
Pose blend(const Pose& from, Pose to, double progress);
/// Hangs each bone on its parent, and lets each limb reach for its target.
std::vector<Placement> place_bones(const SkeletonData& data, const Pose& pose);

}  // namespace zarvelo::rig
