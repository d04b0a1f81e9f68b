#pragma once

#include "support/player.hpp"

namespace zarvelo {

/// A game and its player, for tests that begin in a room with a patient made to measure.
struct RoomVisit {
    explicit RoomVisit(Panel panel = {}) : game({.setup = {.panel = panel}}) {}

    TestGame game;
    Player player{game};

    /// With the patient that the practice has now.
    void go_to(const std::string& scene, Disease disease) {
        game.practice.disease = disease;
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
