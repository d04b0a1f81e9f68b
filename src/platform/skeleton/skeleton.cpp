/*
 * Shows a skeleton as one child group per slot, each moved with its bone and holding at most one
 * picture. `set_skin` decides which pictures the keys stand for, and `show` places the groups for
 * a pose and swaps pictures whose key has changed. A pose must come from this skeleton's own data,
 * since bones and slots are matched by index.
 */
#include "platform/skeleton/skeleton.hpp"

#include "platform/display/figures.hpp"

namespace zarvelo {

Skeleton::Skeleton(Group& parent, SkeletonData data, std::string folder)
    : Group(parent), data(std::move(data)), folder_(std::move(folder)) {
    // The parameter has been moved from, so the loop reads the member. The holders must exist
    // before `set_skin` fills them.
    for (const rig::Slot& slot : this->data.slots) {
        holders_.push_back({add<Group>()});
        holders_.back().group.name = slot.name;
    }
    set_skin({});
}

void Skeleton::set_skin(rig::Skin skin) {
    if (!alive()) return;
    skin_ = std::move(skin);
    if (const auto shared = data.skins.find("default"); shared != data.skins.end()) {
        // `insert` leaves keys that are already there, so the chosen skin wins over the default
        // one.
        skin_.insert(shared->second.begin(), shared->second.end());
    }
    for (std::size_t slot = 0; slot < holders_.size(); ++slot) {
        holders_[slot].key = data.slots[slot].attachment;
        // Filled even if the key is the same, because it may now mean another picture, and `show`
        // would skip it. Earlier choices of `set_attachment` are dropped here.
        fill(slot, holders_[slot].key);
    }
    show(rig::setup_pose(data));
}

bool Skeleton::set_attachment(std::string_view slot, const std::string& key) {
    const auto found = std::ranges::find(data.slots, slot, &rig::Slot::name);
    const auto index = static_cast<std::size_t>(found - data.slots.begin());
    // For an unknown slot the index is one past the last, which no skin from the parser uses, so
    // the lookup fails before `holders_` is touched.
    if (!attachment(index, key)) return false;
    holders_[index].key = key;
    return true;
}

void Skeleton::show(const rig::Pose& pose) {
    if (!alive()) return;
    const auto bones = rig::place_bones(data, pose);
    for (std::size_t slot = 0; slot < holders_.size(); ++slot) {
        Holder& holder = holders_[slot];
        const rig::Placement& bone = bones[data.slots[slot].bone];
        holder.group.set({.x = bone.position.x,
                          .y = bone.position.y,
                          .rotation = bone.rotation,
                          .scale_x = bone.scale_x * bone.stretch,
                          .scale_y = bone.scale_y});
        const std::string& key = pose.attachments[slot] ? *pose.attachments[slot] : holder.key;
        if (key != holder.shown) fill(slot, key);
    }
}

const rig::Attachment* Skeleton::attachment(std::size_t slot, const std::string& key) const {
    const auto found = skin_.find({slot, key});
    return found == skin_.end() ? nullptr : &found->second;
}

void Skeleton::fill(std::size_t slot, const std::string& key) {
    Holder& holder = holders_[slot];
    // Noted even if the skin lacks the key, so that `show` does not try again for each pose.
    holder.shown = key;
    holder.group.clear();
    if (const rig::Attachment* picture = attachment(slot, key)) {
        const rig::Transform& place = picture->place;
        holder.group.add<Image>(folder_ + picture->name + ".png", picture->size)
            .set({.x = place.x,
                  .y = place.y,
                  .rotation = place.rotation,
                  .scale_x = place.scale_x,
                  .scale_y = place.scale_y});
    }
}

}  // namespace zarvelo
