#pragma once

// What a skeleton file holds, as plain data. docs/skeleton.md describes the file.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.hpp"
#include "platform/loop/clock.hpp"
#include "platform/loop/easing.hpp"

namespace zarvelo {

struct Platform;

namespace rig {

/// Where a bone is on its parent, or a picture on its bone.
struct Transform {
    double x = 0, y = 0;
    /// Degrees, clockwise.
    double rotation = 0;
    double scale_x = 1, scale_y = 1;
    /// Of a limb's upper bone: how far the joint swings out, from -1 to 1.
    double bend = 0;
};

/// Two bones whose far end follows a third.
struct Limb {
    std::size_t lower = 0;
    std::size_t target = 0;
};

struct Bone {
    std::string name;
    std::optional<std::size_t> parent;
    Transform setup;
    double length = 0;
    /// Set on the upper bone.
    std::optional<Limb> limb;
};

/// A place in the drawing order, which shows at most one attachment.
struct Slot {
    std::string name;
    std::size_t bone = 0;
    /// The key that the setup pose shows. Empty shows nothing.
    std::string attachment;
};

struct Attachment {
    /// Names the picture.
    std::string name;
    Size size;
    Transform place;
};

/// Attachments by slot and key.
using Skin = std::map<std::pair<std::size_t, std::string>, Attachment>;

/// One number of one bone over time. It has at least one key.
struct Curve {
    struct Key {
        Seconds time{};
        double value = 0;
        /// Of the way here from the key before.
        Easing ease = easing::in_out_sine;
    };

    std::size_t bone = 0;
    double Transform::*channel = nullptr;
    std::vector<Key> keys;
};

/// From `time` on, the slot shows the attachment of that key.
struct Swap {
    Seconds time{};
    std::size_t slot = 0;
    std::string attachment;
};

struct Event {
    Seconds time{};
    std::string name;
    int value = 0;
    std::string text;
};

struct Animation {
    Seconds duration{};
    std::vector<Curve> curves;
    std::vector<Swap> swaps;
    std::vector<Event> events;
};

}  // namespace rig

struct SkeletonData {
    /// Points to one unit of the file.
    double scale = 1;
    /// How long one animation takes to give way to the next.
    Seconds mix{};
    /// A bone comes after its parent.
    std::vector<rig::Bone> bones;
    /// Back to front.
    std::vector<rig::Slot> slots;
    std::map<std::string, rig::Skin, std::less<>> skins;
    std::map<std::string, rig::Animation, std::less<>> animations;
};

/// Throws an exception that says what is wrong, unless all of `text` is sound.
SkeletonData parse_skeleton(std::string_view text, double scale = 1);

/// Reads a file of the resources. An absent or damaged one is logged, and gives an empty skeleton.
SkeletonData load_skeleton(Platform& platform, std::string_view path, double scale = 1);

}  // namespace zarvelo
