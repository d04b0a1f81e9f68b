/*
 * Builds the patient from the practice's record: two views, the parts of the mouth, the teeth, the
 * liquids and the particles. The constructor binds the pictures, draws what the record holds, and
 * then starts the motion: the mouth, sleep or blinking, breathing, and eyes that are moved on each
 * frame. A SetEyesTarget event redirects the eyes. Breathing keeps its timer and its transition
 * under the key "breathe", so that stopping can cancel the one and replace the other.
 */
#include "game/character/character.hpp"

#include "core/core.hpp"
#include "game/character/pictures.hpp"
#include "game/eyes_target.hpp"
#include "game/practice.hpp"

namespace zarvelo {
namespace {

constexpr Size tongue_size{93, 35}, pool_size{125, 40};
constexpr Point tongue_place{-2, 55};

/// On a tall screen the patient moves down, to stay behind the table.
double lowering(const Screen& screen) {
    // A height of 640 gives 70 * 0.5 - 25 = 10.
    return screen.height() > 570 ? (screen.height() - 570) * 0.5 - 25 : 0;
}

PatientView& add_view(Character& character, const std::string& key, const Patient& patient,
                      const looks::Look& look) {
    auto& view = character.add<PatientView>(character, patient, look);
    view.name = key;
    character.groups[key] = view;
    return view;
}

Image& add_mouth_part(Character& character, const std::string& key,
                      const ImageDefinition& picture) {
    PatientView& view = character.opened;
    return view.put_in_mouth(character.add_image(key, view, picture));
}

}  // namespace

// Members are initialised in the order in which the header declares them, whatever the order here,
// and later ones use earlier ones: home_position needs start_y_offset, the parts of the mouth need
// `opened`, and both liquids need saliva_group_. Moving a declaration in the header can make one
// of them use a member that is not set yet.
Character::Character(Group& parent, Practice& practice, Group& particles, Group& ui)
    : Object(parent, practice.core),
      record(practice.patient.value()),
      start_y_offset(lowering(screen())),
      home_position(Screen::centre + Point{0, start_y_offset}),
      closed(add_view(*this, "closed", record, looks::closed)),
      opened(add_view(*this, "opened", record, looks::opened)),
      uvula(add_mouth_part(*this, "uvula", character_picture("uvula", {171, 105}, {-3, 39}))),
      tongue(
          add_mouth_part(*this, "tongue", character_picture("tongue1", tongue_size, tongue_place))),
      tongue2(record.tongue
                  ? add_mouth_part(*this, "tongue2",
                                   character_picture("tongue2", tongue_size, tongue_place))
                  : Weak<Image>{}),
      saliva_group_(add_to_mouth("saliva", {-2, 56})),
      top_tooth(add_to_mouth("top_tooth", jaw_origin(Jaw::top))),
      bottom_tooth(add_to_mouth("bottom_tooth", jaw_origin(Jaw::bottom))),
      log_(core, "Character:"),
      particles_(particles),
      saliva_pool_(add_image("saliva", saliva_group_,
                             character_picture("saliva_fill2", pool_size, {0, 40}))),
      mouthwash_(add_image("mouthwash", saliva_group_,
                           character_picture("saliva_fill1", pool_size, {0, 50}))),
      mouthwash_particles_(add_group("mouthwash_particles", opened)),
      emitters_(init_particles()),
      drops_(add_group("drops", *this)) {
    set_position(home_position);
    saliva_group_.set_mask("images/character/saliva_mask.png");
    add_teeth();
    // Scraps on the record are drawn for this one disease and ignored for the others.
    if (practice.disease == Disease::oral_hygiene) {
        for (const Gap gap : all_gaps) {
            if (record.scrap[gap]) add_food_scrap(gap, *record.scrap[gap]);
        }
    }

    log_("Closed mouth: {}", record.closed);
    record.closed ? close_mouth() : open_mouth();
    record.sleep ? sleep() : start_blink();
    start_breathe();

    add_eye_touch(ui);
    listen<Frame>([this](const Frame&) { move_eyes(); });
    listen<SetEyesTarget>([this](const SetEyesTarget& event) {
        log_("Set eyes target {}", event.target ? event.target->name : "none");
        aim_eyes(event.target, nullptr);
    });
}

void Character::on_destroy() {
    log_("Destroy character");
}

Group& Character::add_to_mouth(const std::string& key, Point place) {
    Group& group = opened.put_in_mouth(add_group(key, opened));
    group.set_position(place);
    return group;
}

void Character::add_teeth() {
    for (const Slot slot : all_slots) {
        const Tooth& tooth = record.tooth[slot];
        for (const ToothLayer layer : layer_draw_order) {
            if (tooth.has(layer) && layer != ToothLayer::glue) add_tooth(slot, layer);
        }
        if (Image* plaque = layer_image(slot, ToothLayer::tooth_plaque)) {
            // The plaque picture exists even when it is not to be seen, with alpha 0. Otherwise
            // alpha is 1 with full_plaque and 0.4 without.
            plaque->alpha = !record.show_plaque ? 0 : tooth.has(ToothLayer::full_plaque) ? 1 : 0.4;
        }
    }
    for (const Jaw which : {Jaw::top, Jaw::bottom}) {
        // add_wire would return at once here, since the record already has the wire. draw_wire
        // shows it without the fade.
        if (record.has_wire(which)) opened.put_in_mouth(draw_wire(which));
    }
}

void Character::start_breathe() {
    // A second start leaves the running rhythm alone instead of beginning a breath in the middle
    // of another.
    if (timers["breathe"].running()) return;
    log_("Start breathe");
    const auto breathe = [this] {
        // The two halves take 2900 ms together, so a breath ends 100 ms before the timer begins
        // the next.
        transitions["breathe"] = animate(*this)
                                     .to({.y = home_position.y - 1}, 1450ms)
                                     .to({.y = home_position.y + 1}, 1450ms);
    };
    // The timer first fires after 3000 ms, so the first breath is started directly.
    breathe();
    timers["breathe"] = every(3000ms, breathe);
}

void Character::stop_breathe() {
    log_("Stop breathe");
    // Without this, the next tick would replace the return to rest below with a new breath.
    cancel_timer("breathe");
    x = home_position.x;
    transitions["breathe"] = animate(*this).to({.y = home_position.y}, 500ms);
}

}  // namespace zarvelo
