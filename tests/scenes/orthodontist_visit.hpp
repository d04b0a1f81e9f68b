#pragma once

#include "scenes/room_visit.hpp"
#include "support/play_orthodontist.hpp"

namespace zarvelo {

/// A game in one of the orthodontist's rooms, with a patient whom the earlier ones have treated.
struct OrthodontistVisit : RoomVisit {
    using RoomVisit::RoomVisit;

    void enter(const std::string& scene, std::initializer_list<Jaw> braced = {Jaw::top}) {
        Patient& record = game.practice.patient.emplace();
        record.tooth.elements.fill({ToothLayer::tooth});
        record.tooth[2] = {ToothLayer::tooth_angle1};
        record.tooth[7] = {ToothLayer::tooth_angle2};
        record.closed = scene != "orthodontist_3";
        for (const Jaw jaw : braced) {
            (jaw == Jaw::top ? record.top_brackets_needed : record.bottom_brackets_needed) = true;
            if (scene != "orthodontist_3") continue;
            (jaw == Jaw::top ? record.wire_top : record.wire_bottom) = true;
            for (const Slot slot : slots_of(jaw)) record.tooth[slot].set(ToothLayer::bracket);
        }
        go_to(scene, Disease::orthodontist);
    }

    void cancel_touch() {
        game.platform.input.cancel_touch();
        game.frame();
    }
};

}  // namespace zarvelo
