#pragma once

#include <span>

#include "platform/display/props.hpp"
#include "platform/lifetime.hpp"
#include "platform/loop/clock.hpp"
#include "platform/loop/easing.hpp"

namespace zarvelo {

class Events;
class Node;
class Sequence;

/// One row of a table of movements: `to` some values, or `by` some amounts.
struct Step {
    Props to{};
    Props by{};
    Millis time{};
    Easing easing = easing::linear;
};

/// Writes a sequence of steps, top to bottom. It starts by itself on the next frame, and a step
/// reads its start values only when its turn comes.
///
///     lid.transition = animate(lid).to({.rotation = -57}, 300ms).wait(250ms).to({.alpha = 0},
///     100ms);
class Tween {
public:
    Tween& to(const Props& goal, Millis time, Easing easing = easing::linear);
    /// For a goal that is known only when the step begins.
    Tween& to(std::invocable auto goal, Millis time, Easing easing = easing::linear) {
        return move([=](const Node&) -> Props { return goal(); }, time, easing);
    }
    Tween& by(const Props& change, Millis time, Easing easing = easing::linear);
    Tween& steps(std::span<const Step> table);
    Tween& set(const Props& values);
    /// Animates what is no property: `apply` gets the eased progress, from 0 to 1, on every frame.
    Tween& over(Millis time, std::function<void(double)> apply, Easing easing = easing::linear);

    Tween& wait(Millis time);
    Tween& next_frame();
    Tween& call(Callback action);
    Tween& show();
    Tween& hide();
    Tween& remove();

    /// The steps that follow move `other`. They take their time even if it is gone by then.
    Tween& on(Node& other);
    /// After the last step, begins again at the first, without end.
    Tween& loop();

    operator Ticket() const;

private:
    friend class Tweens;
    using Goal = std::function<Props(const Node&)>;

    Tween(std::shared_ptr<Sequence> sequence, Node& target);
    Tween& move(Goal goal, Millis time, Easing easing);
    Tween& act(void (*action)(Node&));

    std::shared_ptr<Sequence> sequence_;
    Weak<Node> target_;
};

/// A sequence that moves `node`, and ends when `node` is removed.
Tween animate(Node& node);

/// The steps of one Tween, and how far they have come.
class Sequence : public Task {
public:
    Sequence(const Owner& owner, Millis now) : Task(owner), started_(now) {}

    void step(Millis now);

private:
    friend class Tween;
    using Apply = std::function<void(double progress)>;

    struct Stage {
        Millis time{};
        Easing easing = easing::linear;
        /// Called when the stage begins; gives what is done on each of its frames.
        std::function<Apply()> begin;
        Callback action;
        bool yields = false;
    };

    bool finish(const Stage& stage);

    std::vector<Stage> stages_;
    bool loops_ = false;
    Millis started_;
    std::size_t index_ = 0;
    bool begun_ = false;
    Apply apply_;
    Millis elapsed_{};
};

class Tweens {
public:
    Tweens(const Clock& clock, Events& events) : clock_(clock), events_(events) {}

    Tween start(Node& target);

    void step();
    std::size_t running() const { return sequences_.running(); }

private:
    const Clock& clock_;
    Events& events_;
    TaskList<Sequence> sequences_;
};

}  // namespace zarvelo
