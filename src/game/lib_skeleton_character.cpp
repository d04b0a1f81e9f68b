/*
 * Shows the current patient as an animated skeleton. `load` merges the skins for body, hair, top
 * and eyes into one combined skin, applies it and adds glasses if the record has them. From then
 * on `update` advances the animation state, plays the sounds of the events it passes and shows the
 * new pose.
 */
#include "game/lib_skeleton_character.hpp"

#include <fmt/core.h>

#include "core/core.hpp"
#include "game/practice.hpp"

namespace zarvelo {
namespace {

constexpr const char* folder = "character/";
constexpr const char* file = "character/character.json";
constexpr double points_per_unit = 0.25;

}  // namespace

SkeletonPatient::SkeletonPatient(Group& parent, Practice& practice, double scale)
    : Object(parent, practice.core),
      skeleton(add<Skeleton>(load_skeleton(platform(), file, points_per_unit * scale), folder)),
      practice_(practice) {
    load();
}

void SkeletonPatient::setAnimation(std::string_view animation, bool loop) {
    if (!state.set_animation(animation, loop)) report_missing(animation);
}

void SkeletonPatient::addAnimation(std::string_view animation, bool loop) {
    if (!state.add_animation(animation, loop)) report_missing(animation);
}

void SkeletonPatient::update(Seconds step) {
    if (!alive()) return;
    for (const rig::Event& event : state.advance(step)) {
        // An event named "x" plays as "b_x" or "g_x", so the same animation speaks with the voice
        // of the patient's gender.
        core.sounds.play_event_sound(fmt::format("{}_{}", initial_, event.name),
                                     event.text == "free_channel");
    }
    skeleton.show(state.pose());
}

// Needs a current patient, and sets `initial_` first because the skin names below are built from
// it: hair 2 gives "b_hair_02".
void SkeletonPatient::load() {
    const Patient& patient = practice_.patient.value();
    initial_ = name_of(patient.gender).front();
    newSkin();
    addSkin(name_of(patient.gender));
    addSkin(fmt::format("{}_hair_0{}", initial_, patient.hair));
    addSkin(fmt::format("{}_top_0{}", initial_, patient.top));
    addSkin(fmt::format("eyes_0{}", patient.pupil));
    applySkin();
    if (patient.glasses) addAttachment("glasses", fmt::format("glasses_0{}", *patient.glasses));
    // A step of zero shows the pose at once, without waiting for the owner's first `update`.
    update(0s);
}

void SkeletonPatient::newSkin() {
    combined_.clear();
}

void SkeletonPatient::addSkin(std::string_view skin) {
    const auto found = skeleton.data.skins.find(skin);
    // A skin that is not found is logged and left out, and the rest of the outfit still goes on.
    if (found == skeleton.data.skins.end()) return report_missing(skin);
    for (const auto& [key, attachment] : found->second) combined_[key] = attachment;
}

void SkeletonPatient::applySkin() {
    skeleton.set_skin(combined_);
}

void SkeletonPatient::addAttachment(std::string_view slot, const std::string& attachment) {
    if (!skeleton.set_attachment(slot, attachment)) report_missing(attachment);
}

void SkeletonPatient::report_missing(std::string_view wanted) const {
    platform().log.missing_asset(fmt::format("{}#{}", file, wanted));
}

}  // namespace zarvelo
