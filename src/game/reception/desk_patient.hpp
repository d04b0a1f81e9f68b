#pragma once

#include "game/lib_skeleton_character.hpp"

namespace zarvelo {

/// How the patient behaves at the desk: walking, greeting, fidgeting, refusing, cheering, sulking.
class DeskPatient : public SkeletonPatient {
public:
    /// The patient stands at `desk` to begin with.
    DeskPatient(Group& parent, Practice& practice, Point desk);

    /// Acts out the status of the record. A greeting and a refusal end in "waiting".
    void play_status_animation();

    /// Comes in from the right, and greets.
    void walk_in();
    Tween walk_off();
    /// Makes room for the gift, and comes back.
    void step_aside();
    void step_back();

private:
    void step(Millis now);
    void play(std::string_view animation, std::string_view idle);
    void play_and_wait(std::string_view animation);
    bool has_toothache() const { return disease_ == Disease::dentist; }
    std::string_view usual_idle() const;

    Patient::Status& status_;
    Disease disease_;
    Point desk_;

    Millis next_fidget_{};
    int last_fidget_ = 0;
    std::optional<Millis> last_refusal_;
};

}  // namespace zarvelo
