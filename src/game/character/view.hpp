#pragma once

#include "core/lib_object.hpp"
#include "game/character/looks.hpp"

namespace zarvelo {

/// One of the character's two complete pictures of the patient, but for the inside of the mouth.
class PatientView : public Group {
    Object& owner_;
    const looks::Look& look_;

public:
    /// As seen on the screen.
    enum Side { left, right };
    using Pair = std::array<std::reference_wrapper<Image>, 2>;

    /// The parts are filed with `owner`.
    PatientView(Group& parent, Object& owner, const Patient& patient, const looks::Look& look);

    Image& body;
    Image& top;
    Image& eyes_back;
    Pair pupils;
    /// It has holes for the eyes and for the open mouth.
    Image& head;
    Pair shut_eyes, eyelids, brows;
    /// Only the closed view has one.
    Weak<Image> mouth;

    /// Moves `part` right behind the head, in front of what is in the mouth already.
    template <std::derived_from<Node> T>
    T& put_in_mouth(T& part) {
        move_behind_head(part);
        return part;
    }

    void show_eye(Side side, bool open);
    /// Turns the pupils, for one frame, to a point in the character's coordinates. At `level` they
    /// look neither up nor down.
    void look_at(Point point, double level);
    void rest_pupils();

private:
    Image& add_part(std::string_view key, const looks::Part& part);
    Pair add_twins(std::string_view key, const looks::Twins& twins);
    void move_behind_head(Node& part);
};

}  // namespace zarvelo
