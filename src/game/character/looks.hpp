#pragma once

// The pictures that a patient is put together from, in the character's coordinates.

#include "game/patient.hpp"
#include "platform/geometry.hpp"

namespace zarvelo::looks {

/// Without a stem, there is no such part.
struct Part {
    std::string_view stem;
    Size size;
    Point place;
};

/// A left part, whose twin stands at the mirror place plus `shift`.
struct Twins {
    Part left;
    double shift = -1;
};

struct Hair {
    Part front;
    Part back{};
};

struct Gendered {
    Twins eyelids, brows;
    Part mouth{};
    Numbered<Hair, 6> hair;
};

/// One view of the patient: with the head tipped back and the mouth open, or upright.
struct Look {
    std::string_view item_suffix;
    Part eyes_back;
    double pupil_y;
    Part head;
    Twins shut_eyes;
    /// Its stem has a place for their number.
    Part glasses;
    bool hair_over_glasses;
    Gendered boy, girl;

    const Gendered& of(Gender gender) const { return gender == Gender::boy ? boy : girl; }
};

/// The left pupil rests this far left of the middle.
inline constexpr double pupil_x = 49;

extern const Look opened, closed;

}  // namespace zarvelo::looks
