#pragma once

#include "core/lib_object.hpp"
#include "game/patient.hpp"
#include "platform/skeleton/animation_state.hpp"
#include "platform/skeleton/skeleton.hpp"

namespace zarvelo {

struct Practice;

/// The patient at the desk, dressed as the current record says. Its origin is at its feet. It moves
/// only as far as its owner calls `update`.
class SkeletonPatient : public Object {
public:
    SkeletonPatient(Group& parent, Practice& practice, double scale = 1);

    Skeleton& skeleton;
    AnimationState state{skeleton.data};

    /// Plays an animation at once, in place of all that plays or is queued.
    void setAnimation(std::string_view animation, bool loop);
    void addAnimation(std::string_view animation, bool loop);
    void update(Seconds step);
    double width() const { return bounds_in_parent().width(); }

    /// Dresses the skeleton from the current patient, with the four steps below.
    void load();
    void newSkin();
    /// Where two skins have the same slot and key, the later one wins.
    void addSkin(std::string_view skin);
    void applySkin();
    void addAttachment(std::string_view slot, const std::string& attachment);

private:
    void report_missing(std::string_view wanted) const;

    Practice& practice_;
    rig::Skin combined_;
    /// "b" or "g": it begins the names of a gender's skins and voices.
    char initial_ = 'b';
};

}  // namespace zarvelo
