/*
 * Replaces the practice's patient with one built from lists of spoiled teeth and then goes to the
 * room, so the record is complete before the scene reads it.
 */
#pragma once

#include "scenes/room_visit.hpp"
#include "support/play_dentist.hpp"

namespace zarvelo {

/// A game in one of the dentist's rooms, with a patient made to measure.
struct DentistVisit : RoomVisit {
    struct Teeth {
        std::vector<Slot> tartar, holes, black;
    };

    explicit DentistVisit(Panel panel = {}) : RoomVisit(panel) {}
    DentistVisit(const std::string& scene, const Teeth& teeth) { enter(scene, teeth); }

    void enter(const std::string& scene, const Teeth& teeth) {
        using enum ToothLayer;
        Patient& record = game.practice.patient.emplace();
        record.tooth.elements.fill({tooth, yellow});
        const auto spoil = [&](const std::vector<Slot>& slots, ToothLayer problem) {
            for (const Slot slot : slots) {
                record.tooth[slot] = {tooth, tooth_orange, sad, problem};
                if (problem != black) record.tooth[slot].set(yellow);
                ++record.bad_teeth;
            }
            return static_cast<int>(slots.size());
        };
        const bool first_room = scene == "dentist_1";
        // The fields are initialised in order, so a slot in two lists keeps the problem of the
        // later one but is counted twice in bad_teeth; keep the lists apart. Holes {1} and black
        // {12} add 2.
        record.disease = {.tartar = spoil(teeth.tartar, tooth_tartar),
                          .holes = spoil(teeth.holes, hole),
                          .black_teeth = spoil(teeth.black, black),
                          .whitening = true,
                          .bad_breath = first_room};
        record.closed = first_room;
        record.sleep = !first_room;
        go_to(scene, Disease::dentist);
    }
};

}  // namespace zarvelo
