#include "scenes/dentist_2/ejector.hpp"

#include "core/core.hpp"
#include "core/mathlib.hpp"

namespace zarvelo {
namespace {

constexpr ToolDefinition ejector{.key = "ejector",
                                 .shelf_spot = {.y = 59},
                                 .on_shelf = {.rotation = -45, .scale_x = -1},
                                 .in_hand = {.rotation = 35},
                                 .fill_time = 500ms};

/// In the patient's coordinates.
constexpr Point corner_of_mouth{-89, 74};

}  // namespace

Ejector::Ejector(Group& parent, Surgery& room)
    : Tool(parent, room, ejector, 1),
      tube_(add_image("tube", body, {"images/dentist/saliva_ejector.png", 35, 91})) {
    add_image("ejector_hose", body, {"images/dentist/hose.png", 32, 570, 5, 320});
    add_image("tube_in_mouth", body, {"images/dentist/saliva_ejector_snapped.png", 35, 91});
    tube_.to_front();
}

void Ejector::on_pick_up() {
    hum_.start("suck_tube_loop");
}

void Ejector::on_move() {
    if (in_mouth()) leave_mouth();
}

void Ejector::on_finger_up() {
    if (in_mouth()) return let_go();
    if (!over_mouth()) return release_tool();

    // The room is not completed meanwhile, or the mouth would close in front of it.
    snap();
    patient.set_eyes_target(std::nullopt);
    patient.open_mouth();
    const Point place = patient.position() + corner_of_mouth;
    transition =
        animate(*this).to({.x = place.x, .y = place.y}, 300ms, easing::in_sine).call([this] {
            start_sucking();
        });
}

bool Ejector::over_mouth() const {
    const auto within = [this](double shift, double radius) {
        return pointInCircle(position(), patient.mouth_point() + Point{shift, 0}, radius);
    };
    return within(-40, 65) || within(0, 75) || within(40, 65);
}

// As a part of the patient, it moves with every breath.
void Ejector::start_sucking() {
    let_go();
    patient.ejector = true;
    patient.insert(*this);
    set_position(corner_of_mouth);
    tube_.visible = false;
    suction_.start("suck_tube_in");
    suction_.stop_after(patient.saliva * 20ms);
    patient.drain_saliva();
    count_job();
}

void Ejector::leave_mouth() {
    patient.ejector = false;
    room.front.insert_in_place(*this);
    tube_.visible = true;
    suction_.stop();
    patient.stop_drain_saliva();
}

void Ejector::on_release() {
    hum_.stop();
}

void Ejector::put_away() {
    hum_.stop();
    if (!in_mouth()) return;
    leave_mouth();
    // Not in `transition`, which the next button is about to take for dropping the tools.
    effect = way_home().call([this] { core.sounds.play_sound("tools_on_shelf"); });
}

}  // namespace zarvelo
