#pragma once

#include "core/channel_slot.hpp"
#include "core/lib_object.hpp"
#include "minigames/minigame_2/rules.hpp"
#include "platform/physics/body.hpp"

namespace zarvelo {

/// The picture of a soap bubble with a fruit inside, which the hint shows too.
class BubbleLook : public Object {
public:
    static constexpr int kind_count = 3;
    static constexpr double first_width = 50;

    /// `kind` is from 1 to `kind_count`. It stands at a random angle.
    BubbleLook(Group& parent, Core& core, Point place, int kind);

    Image& skin;
    Image& fruit;

    double width() const { return skin.width; }
    /// Shows the skin that was drawn for a bubble of that width.
    void dress_for(double width);

private:
    const int kind_;
};

/// A bubble grows under the finger that made it, and then drops as a solid ball.
class Bubble : public BubbleLook {
public:
    enum class State { held, dropped, floating, popped };

    struct Hooks {
        /// What is around it now.
        std::function<Obstacles()> obstacles;
        /// It has stopped growing, and covers this area: none when a bee has popped it.
        std::function<void(double area)> on_finished;
    };

    /// Takes over the touch.
    Bubble(Group& parent, Core& core, const Touch& touch, int kind, Hooks hooks);

    State state() const { return state_; }
    Disc disc() const { return {position(), width() / 2}; }

    /// Rises off the top of the screen.
    void float_away();
    /// Bursts after `delay`, and is gone. Harmless twice.
    void pop(Millis delay = {}, bool silent = false);

private:
    bool touch(const Touch& touch);
    void grow();
    Point aim() const;
    bool keeps_growing(const Obstacles& around, Point place);
    void steer(const Obstacles& around, Point goal);
    void let_go();
    void drop();
    void burst(bool silent);

    Hooks hooks_;
    State state_ = State::held;
    Body body_;
    Point finger_;
    Handle growing_;
    ChannelSlot blowing_{*this, core};
};

}  // namespace zarvelo
