#pragma once

#include "core/channel_slot.hpp"
#include "core/lib_object.hpp"
#include "platform/physics/body.hpp"

namespace zarvelo {

class BubbleWalls;

/// Flies in from below the screen, and then straight on, with a new heading after every bump.
class Bee : public Object {
public:
    static constexpr double radius = 17.6;

    /// Bees count from 1.
    Bee(Group& parent, Core& core, const BubbleWalls& walls, int id);

    Point velocity() const { return body_.velocity(); }
    /// It is not solid: it is coming in, or slipping out of a gap that is too tight for it.
    bool flying() const { return flying_; }

    /// Gives it a push, if its speeds across and down add up to less than `speed`.
    void nudge_if_slower_than(double speed);
    /// Leaves by the top left corner, and is gone.
    void fly_out();

private:
    void fly_in();
    void set_flying(bool flying);
    void face(double heading);
    void new_direction(double heading);
    double heading() const;
    double find_heading(double wall_side = 0);
    void collision(Collision::Phase phase, Node& other);

    Bounds clear_of_walls(double margin) const;
    void watch();
    void slip_free();
    void pass_through();
    void check_progress();

    const BubbleWalls& walls_;
    Image& sprite_;
    Body body_;
    ChannelSlot buzz_{*this, core};
    bool flying_ = false;
    /// The sector that its last search chose.
    std::optional<int> angle_;
    std::vector<Weak<Node>> touching_;
    /// Where it has been since its progress was last checked.
    Bounds roamed_;
    Handle watch_;
};

}  // namespace zarvelo
