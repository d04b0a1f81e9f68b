#pragma once

// Step effects: short tables of numbers, played as chains of tweens on one node. A chain is
// returned as a Tween, so what follows it is written below it:
//
//     ui_effects::press(button).call([this] { leave(); });

#include <vector>

#include "core/lib_object.hpp"

namespace zarvelo::ui_effects {

/// The handle that holds an effect. A new effect replaces the one that has its name.
using Name = Handle Node::*;

/// Milliseconds, one for each step.
using Times = std::vector<double>;
using Values = std::vector<double>;

/// What the three chains have in common.
struct Chain {
    Name name = &Node::effect;
    bool loop = false;
    /// One for each step; a step without one is linear.
    std::vector<Easing> easings;
    /// Each is called when its step ends, the last step excepted.
    std::vector<Callback> step_callbacks;
};

struct Bounce {
    Times times;
    /// Stands for whichever of `scales_x` and `scales_y` is empty.
    Values scales;
    Values scales_x, scales_y;
    std::optional<double> start_scale_x, start_scale_y;
    /// -1 for a mirrored node.
    double flipped = 1;
    bool x_fixed = false, y_fixed = false;
};

struct BounceXY {
    Times times;
    /// Each step adds its offsets to where the node then is, unless `fixed` makes them places.
    Values offsets_x, offsets_y;
    bool fixed = false;
};

struct BounceAlpha {
    Times times;
    Values values;
};

/// The event that tells the debug log what was wrong with a table.
struct BadCall {
    const char* complaint;
};

/// Shows `node` and plays the scales. What is added to the result runs a frame after the last step,
/// even when a new chain under the same name has begun by then. Only a stop, or a new chain under
/// the name, while this one runs, cancels it. When the tables do not match, all three send a
/// BadCall, and nothing else happens.
Tween bounce(Node& node, const Bounce& table, const Chain& chain = {});
Tween bouncexy(Node& node, const BounceXY& table, const Chain& chain = {});
Tween bounce_alpha(Node& node, const BounceAlpha& table, const Chain& chain = {});

/// Ends a chain where it is. What is added to the result runs on the next frame.
Tween stop(Node& node, Name name = &Node::effect);
/// Ends a chain, and gives the node these scales.
Tween stop_bounce(Node& node, Point end_scale = {1, 1}, Name name = &Node::effect);

/// Ends the node's tween and its effect where they are. The result is its new `transition`.
Tween take_over(Node& node);

/// The one wobble that everything in the game makes, with a first step of `first_step`.
Tween pop(Node& node, Millis first_step, Name name = &Node::effect);
/// How a button answers a press.
Tween press(Node& node, Name name = &Node::effect);
/// How a thing asks to be touched: slower, and about the scale that it has.
Tween beckon(Node& node, Name name = &Node::effect);

struct Shake {
    /// Its own handle, so that a node may shake and bounce at once.
    Name name = &Node::shaking;
    /// Degrees to each side.
    double angle = 10;
    /// Each cycle takes a random whole number of milliseconds in this range.
    int time_min = 500;
    std::optional<int> time_max;
    /// Without a number of cycles it goes on until it is stopped.
    std::optional<int> loops;
    bool half_shake = false;
    /// The fraction by which each swing is smaller than the one before.
    double angle_decrease_factor = 0;
    /// How far the pivot lies from the node's anchor, in points.
    double xReference_offset = 0, yReference_offset = 0;
    /// Called when the cycles are done and the node is back as it was.
    Callback callback;
};

/// Rocks `node` about a pivot.
void shake(Node& node, const Shake& params);
/// Ends a shake with the node turned as it is, and takes the pivot's offset off its position.
void stop_shake(Node& node, const Shake& params);

/// A shake that can be started again and again, and that puts its node back when it is stopped.
class ShakeEffect {
public:
    ShakeEffect(Node& node, Shake params);

    void start_shake();
    /// With `keep`, the node stays as it is.
    void stop_shake(bool keep = false);

private:
    Weak<Node> node_;
    Shake params_;
    Props rest_;
};

inline ShakeEffect add_shake_effect(Node& node, Shake params) {
    return {node, std::move(params)};
}

}  // namespace zarvelo::ui_effects
