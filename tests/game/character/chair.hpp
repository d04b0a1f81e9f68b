#pragma once

#include "core/core.hpp"
#include "game/character/character.hpp"
#include "game/practice.hpp"
#include "platform/particles/emitter.hpp"
#include "support/device.hpp"

namespace zarvelo {

/// The patient in the chair, without a room around it.
struct Chair : TestDevice {
    using TestDevice::TestDevice;

    Core core{platform};
    Practice practice{core};
    Group& game = content().add<Group>();
    Group& ui = content().add<Group>();
    Group& particles = content().add<Group>();
    Weak<Character> patient;

    Patient& admit(Disease disease) {
        return new_patient(practice, platform.random, true, disease);
    }
    /// Builds the character anew from the record, as the next room would.
    void seat() {
        if (patient) patient->destroy();
        patient = game.add<Character>(practice, particles, ui);
    }
    /// Seats a patient whose teeth all have these layers.
    void seat(const Tooth& tooth) {
        admit(Disease::orthodontist).tooth.elements.fill(tooth);
        seat();
    }

    Node* item(std::string_view name) { return content().find(name); }
    Emitter& emitter(std::string_view name) { return dynamic_cast<Emitter&>(*item(name)); }
    bool in_front(std::string_view name, std::string_view other) {
        const auto siblings = item(name)->parent()->children();
        const auto place = [&](std::string_view wanted) {
            return std::ranges::find(
                siblings, wanted, [](auto& node) -> auto& { return node->name; });
        };
        return place(name) > place(other);
    }
};

/// How many times in a row `stroke` answers true.
inline int strokes(std::predicate auto stroke) {
    int count = 0;
    while (count < 1000 && stroke()) ++count;
    return count;
}

}  // namespace zarvelo
