#pragma once

#include "support/play_dentist.hpp"

namespace zarvelo {

/// A game in one of the dentist's rooms, with a patient made to measure.
struct DentistVisit {
    struct Teeth {
        std::vector<Slot> tartar, holes, black;
    };

    explicit DentistVisit(Panel panel = {}) : game({.setup = {.panel = panel}}) {}
    DentistVisit(const std::string& scene, const Teeth& teeth) { enter(scene, teeth); }

    TestGame game;
    Player player{game};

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
        record.disease = {.tartar = spoil(teeth.tartar, tooth_tartar),
                          .holes = spoil(teeth.holes, hole),
                          .black_teeth = spoil(teeth.black, black),
                          .whitening = true,
                          .bad_breath = first_room};
        record.closed = first_room;
        record.sleep = !first_room;
        game.practice.disease = Disease::dentist;
        game.platform.scenes.go_to(scene);
        game.sounds.clear();
    }

    Surgery& room() { return game.scene<Surgery>(); }
    bool has(Slot slot, ToothLayer layer) const { return player.record().tooth[slot].has(layer); }
    /// How often a sound has been started in the room.
    auto heard(const std::string& sound) const {
        return std::ranges::count(game.sounds, game.core.sounds.sounds_def.at(sound).filename);
    }
    /// The name of the next tool to ask for a hand.
    std::string hinted(std::initializer_list<std::string_view> keys) {
        std::string key;
        player.wait_for("a hint", [&] {
            for (const auto candidate : keys) {
                if (player.tool(candidate).scale_x > 1.1) key = candidate;
            }
            return !key.empty();
        });
        return key;
    }
};

}  // namespace zarvelo
