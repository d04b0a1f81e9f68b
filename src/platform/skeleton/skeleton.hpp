#pragma once

#include "platform/display/group.hpp"
#include "platform/skeleton/pose.hpp"

namespace zarvelo {

/// A skeleton on the display: a picture for each slot that shows one. It starts in its setup pose.
class Skeleton : public Group {
public:
    /// An attachment's picture is `folder`, its name and ".png".
    Skeleton(Group& parent, SkeletonData data, std::string folder);

    const SkeletonData data;

    /// A key that `skin` lacks is looked up in the file's "default" skin. Returns the skeleton to
    /// its setup pose.
    void set_skin(rig::Skin skin);
    /// Chooses what a slot shows while no animation keys it, from the next `show` on. An unknown
    /// slot or key changes nothing and answers false.
    bool set_attachment(std::string_view slot, const std::string& key);
    void show(const rig::Pose& pose);

private:
    /// Rides on the slot's bone and holds its picture.
    struct Holder {
        Group& group;
        std::string key;
        std::string shown;
    };

    const rig::Attachment* attachment(std::size_t slot, const std::string& key) const;
    void fill(std::size_t slot, const std::string& key);

    std::string folder_;
    rig::Skin skin_;
    std::vector<Holder> holders_;
};

}  // namespace zarvelo
