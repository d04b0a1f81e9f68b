#pragma once

#include <vector>

#include "game/patient.hpp"

namespace zarvelo {

class Random;

/// The patient of the moment, and what is remembered of earlier ones to keep them varied.
struct Appointments {
    /// Absent until the reception draws one, and again after the menu's start button.
    std::optional<Patient> patient;
    /// The case of the latest patient. It is never cleared.
    std::optional<Disease> disease;
    /// The last three cases and the last two genders, oldest first.
    std::vector<Disease> last_diseases;
    std::vector<Gender> last_genders;

    void set_status(Patient::Status status) {
        if (patient) patient->status = status;
    }
};

/// Replaces the patient with a new one. Only a player who can pay for a mini-game gets a patient
/// who has come to play. A `wanted` case takes the place of the drawn one.
Patient& new_patient(Appointments& appointments, Random& random, bool can_pay_for_minigame,
                     std::optional<Disease> wanted = std::nullopt);

}  // namespace zarvelo
