/*
 * Offers direct ways into the rooms and mini-games. Each button first draws a patient whose case
 * fits its scene and then goes there, so that the scene finds its patient in the practice.
 */
#include "game/reception/scene_shortcuts.hpp"

#include "core/core.hpp"
#include "game/practice.hpp"
#include "platform/text/text.hpp"

namespace zarvelo {
namespace {

// Glues a bracket to every slot in a jaw that needs them, and gives each jaw its wire on the same
// condition.
void fit_braces(Patient& patient) {
    for (const Slot slot : all_slots) {
        if (!patient.brackets_needed(jaw_of_slot(slot))) continue;
        patient.tooth[slot].set(ToothLayer::glue);
        patient.tooth[slot].set(ToothLayer::bracket);
    }
    patient.wire_top = patient.top_brackets_needed;
    patient.wire_bottom = patient.bottom_brackets_needed;
}

}  // namespace

void bring_patient(Practice& practice, std::string_view scene) {
    const auto disease = case_of(scene);
    // An unknown scene leaves the present patient as they are.
    if (!disease) return;
    Patient& patient = new_patient(practice, practice.core.platform.random, true, disease);
    // Rubber bands hold only on the brackets of the room before.
    if (scene == "orthodontist_3") fit_braces(patient);
}

void add_scene_shortcuts(Group& parent, Practice& practice) {
    Platform& platform = parent.platform();
    Point place{platform.screen.right() - 65, 200};
    for (const CaseScene& scene : case_scenes) {
        auto& button = parent.add<Group>();
        button.name = fmt::format("go_to_{}", scene.name);
        // The first button is at 220 and the next at 240. At a height of 18, that leaves gaps of
        // 2.
        place.y += 20;
        button.set_position(place);
        button.add<Rect>(Size{120, 18}, Color{0, 0.5, 1}).corner_radius = 3;
        button.add<Text>(std::string(scene.name),
                         TextStyle{.font = system_font_bold, .size = 15, .color = black});
        button.on_touch = [&platform, &practice, scene](const Touch& touch) {
            // Only the end of a touch acts, but every phase is reported as handled.
            if (touch.phase == Touch::Phase::ended) {
                bring_patient(practice, scene.name);
                platform.scenes.go_to(std::string(scene.name), Core::effect_next,
                                      Core::effect_time);
            }
            return true;
        };
    }
}

}  // namespace zarvelo
