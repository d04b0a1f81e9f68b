#pragma once

#include "core/lib_object.hpp"

namespace zarvelo {

class TreatmentScene;

/// Raises a piece out from under the finger, so many points a frame.
struct Lift {
    int frames = 0;
    double step = 0;
};

/// Something that a finger carries about a room, and that goes home when it is let go:
///
///     at rest -> held -> (snapped, while a scripted use plays) -> on its way home -> at rest
///
/// Every movement that it makes by itself runs in `transition`, and it cannot be picked up
/// meanwhile. It is itself unscaled at rest: its pictures have the scale. A piece says how it
/// differs in the hooks, which are empty here.
class Draggable : public Object {
public:
    /// Where it rests.
    Point start;
    /// From the finger to the piece, the lift included.
    Point move_offset;

    bool held() const { return state_ == State::held; }
    bool snapped() const { return state_ == State::snapped; }
    bool at_rest() const { return state_ == State::free && !transition.running(); }

    /// Asks to be picked up, unless it is busy.
    virtual void beckon();

protected:
    Draggable(Group& parent, TreatmentScene& room, Point start, Lift lift = {});

    /// Before anything else, for every touch that reaches it.
    virtual void on_touched(const Touch& /*touch*/) {}
    virtual void on_pick_up() {}
    /// After each frame of the lift, counted from 1.
    virtual void on_lift(int /*step*/) {}
    /// After every move of the finger that holds it: the place for its work.
    virtual void on_move() {}
    /// It sets off for home, and it has arrived there.
    virtual void on_release() {}
    virtual void on_home() {}

    // These have a usual answer, which a piece may replace.

    virtual bool can_pick_up() const { return at_rest(); }
    virtual void follow_finger() { set_position(carried_to()); }
    virtual void on_finger_up() { release_tool(); }
    virtual Tween way_home();
    /// Turns the room's attention and the patient's eyes to the piece, or away from it.
    virtual void attend(bool on);
    /// The end of the way home, just before `on_home`.
    virtual void land() {}

    /// Where the finger would have the piece, in its parent's coordinates.
    Point carried_to() const { return finger() + move_offset; }
    Point finger() const { return parent()->to_local(finger_); }

    void start_lift(Lift lift);
    void stop_lift() { timer.cancel(); }
    /// Takes the piece from the finger for a scripted use, which ends with `release_tool`.
    void snap();
    /// Ends the holding or the scripted use, and leaves the piece where it is.
    void let_go();
    /// The same, and sends it home.
    void release_tool();

    /// A touch this near to its position picks it up, however thin its picture is.
    double reach = 0;

private:
    enum class State { free, held, snapped };

    void touched(const Touch& touch);
    void pick_up();
    bool covers(Point local, std::vector<Weak<Node>>& listeners) override;

    TreatmentScene& scene_;
    Lift lift_;
    State state_ = State::free;
    Point finger_;
};

}  // namespace zarvelo
