/*
 * Turns tables of numbers into chains of tweens, and rocks nodes about a pivot. The table effects
 * check their input with `all_hold` and then let `play` write the steps, keeping the running chain
 * in the node's handle that the caller named; `stop` cancels through that same handle. A shake has
 * no table: each cycle ends by calling `swing` for the next one, and hands on the angle and loops
 * that are left together with the pose to restore.
 */
#include "core/ui_effects.hpp"

#include "platform/platform.hpp"

namespace zarvelo::ui_effects {
namespace {

const Values wobble{1.2, 0.9, 1.1, 0.95, 1};

struct Rule {
    bool holds;
    const char* complaint;
};

/// Reports the first rule that is broken, if one is.
bool all_hold(Node& node, std::initializer_list<Rule> rules) {
    // The order of the rules matters, because one complaint is sent at most. With both times and
    // scales empty, only the one about times is reported.
    const auto broken = std::ranges::find(rules, false, &Rule::holds);
    if (broken == rules.end()) return true;
    node.platform().events.dispatch(BadCall{broken->complaint});
    return false;
}

/// A sequence of which nothing runs, whatever is added to it.
Tween refused(Node& node) {
    Tween tween = animate(node);
    Handle{tween}.cancel();
    return tween;
}

/// Starts `count` steps on `node`; `add_step(tween, i, easing)` writes each.
Tween play(Node& node, std::size_t count, const Chain& chain, auto add_step) {
    Tween tween = animate(node);
    for (std::size_t i = 0; i < count; ++i) {
        // A list of easings may be shorter than the steps, and may hold empty entries; both cases
        // fall back to linear.
        const bool eased = i < chain.easings.size() && chain.easings[i];
        add_step(tween, i, eased ? chain.easings[i] : easing::linear);
        if (i + 1 < count && i < chain.step_callbacks.size()) tween.call(chain.step_callbacks[i]);
    }
    Handle& held = node.*chain.name;
    if (chain.loop) {
        held = tween.loop();
        return tween;
    }
    // The chain is over with its last step, so what follows it is no longer a chain that the next
    // one under its name would replace.
    held = tween.call([&held] { held.release(); }).next_frame();
    return tween;
}

/// Moves the anchor by `offset`, in points, without moving the node on the screen.
void shift_pivot(Node& node, Point offset) {
    // Anchors are fractions of the size, while the offset is in points. On a node 200 wide, an
    // offset of 50 adds 0.25 to `anchor_x` and 50 to the position. A size of zero cannot be
    // divided by, so that anchor is left alone.
    const Size size = node.local_bounds().size();
    if (size.width > 0) node.anchor_x += offset.x / size.width;
    if (size.height > 0) node.anchor_y += offset.y / size.height;
    node.set_position(node.position() + offset);
}

/// What a shake must put back.
Props pose_of(const Node& node) {
    return {.rotation = node.rotation, .anchor_x = node.anchor_x, .anchor_y = node.anchor_y};
}

Point pivot_offset(const Shake& params) {
    return {params.xReference_offset, params.yReference_offset};
}

/// Plays one cycle, which starts the next. `params` holds what is left of the angle and the loops.
void swing(Node& node, Shake params, const Props& rest) {
    // The count is tested before it is lowered, so `loops` = 2 plays on 2 and on 1, and the third
    // call finds 0 and finishes. Zero or less plays no cycle and goes straight to the restoring.
    if (params.loops && (*params.loops)-- <= 0) {
        node.set(rest);
        // `rest` holds no position. Taking off just the pivot's offset undoes `shift_pivot` and
        // keeps any other movement the node made during the shake.
        node.set_position(node.position() - pivot_offset(params));
        if (params.callback) params.callback();
        return;
    }
    const auto next_angle = [&params] {
        // Hands out the current angle and stores the smaller one. From 10 with a factor of 0.2,
        // the swings are 10, 8, 6.4 and so on; a full cycle uses up two of them, a half shake one.
        return std::exchange(params.angle, params.angle * (1 - params.angle_decrease_factor));
    };
    const int longest = params.time_max.value_or(params.time_min);
    const Millis cycle(node.platform().random.between(params.time_min, longest));
    // A full cycle of 500 ms goes out in 125, across to the other side in 250 and back in 125. A
    // half shake goes out in 250 and back in 250.
    const Millis outwards = cycle / (params.half_shake ? 2 : 4);

    Tween tween = animate(node).to({.rotation = next_angle()}, outwards);
    if (!params.half_shake) tween.to({.rotation = -next_angle()}, cycle / 2);
    tween.to({.rotation = rest.rotation}, outwards);
    // The handle is renewed in every cycle, so the name refers to the cycle now running and
    // cancelling it also prevents the next. The captured `params` are a copy that already has the
    // reduced angle and loops.
    node.*params.name = tween.call([&node, params, rest] { swing(node, params, rest); });
}

}  // namespace

Tween bounce(Node& node, const Bounce& table, const Chain& chain) {
    const Values& xs = table.scales_x.empty() ? table.scales : table.scales_x;
    const Values& ys = table.scales_y.empty() ? table.scales : table.scales_y;
    const std::size_t count = table.times.size();
    const bool valid = all_hold(node, {{count > 0, "Times table not provided!"},
                                       {!xs.empty(), "Scales table (x) not provided!"},
                                       {!ys.empty(), "Scales table (y) not provided!"},
                                       {xs.size() == count && ys.size() == count,
                                        "Lenghts of times and scales tables must match!"}});
    if (!valid) return refused(node);

    node.set({.scale_x = table.start_scale_x, .scale_y = table.start_scale_y});
    node.visible = true;
    return play(node, count, chain, [&](Tween& tween, std::size_t i, Easing easing) {
        Props goal;
        // With `flipped` at -1, a scale of 1.2 becomes -1.2. `start_scale_x` is not multiplied, so
        // a caller with a mirrored node gives it with its sign.
        if (!table.x_fixed) goal.scale_x = xs[i] * table.flipped;
        if (!table.y_fixed) goal.scale_y = ys[i];
        tween.to(goal, Millis(table.times[i]), easing);
    });
}

Tween bouncexy(Node& node, const BounceXY& table, const Chain& chain) {
    const std::size_t count = table.times.size();
    const bool valid = all_hold(
        node,
        {{count > 0, "Times table not provided!"},
         {!table.offsets_x.empty(), "Offsets x table not provided!"},
         {!table.offsets_y.empty(), "Offsets y table not provided!"},
         {table.offsets_x.size() == count, "Lenghts of times and x offsets tables must match!"},
         {table.offsets_y.size() == count, "Lenghts of times and y offsets tables must match!"}});
    if (!valid) return refused(node);

    return play(node, count, chain, [&](Tween& tween, std::size_t i, Easing easing) {
        const Props offsets{.x = table.offsets_x[i], .y = table.offsets_y[i]};
        const Millis time(table.times[i]);
        // Two steps with an x offset of 5 end at x = 5 when `fixed`, and otherwise 10 to the right
        // of the start.
        table.fixed ? tween.to(offsets, time, easing) : tween.by(offsets, time, easing);
    });
}

Tween bounce_alpha(Node& node, const BounceAlpha& table, const Chain& chain) {
    const std::size_t count = table.times.size();
    const bool valid = all_hold(
        node, {{count > 0, "Times table not provided!"},
               {!table.values.empty(), "Scales table not provided!"},
               {table.values.size() == count, "Lenghts of times and scales tables must match!"}});
    if (!valid) return refused(node);

    return play(node, count, chain, [&](Tween& tween, std::size_t i, Easing easing) {
        tween.to({.alpha = table.values[i]}, Millis(table.times[i]), easing);
    });
}

Tween stop(Node& node, Name name) {
    (node.*name).cancel();
    return animate(node);
}

Tween stop_bounce(Node& node, Point end_scale, Name name) {
    node.set({.scale_x = end_scale.x, .scale_y = end_scale.y});
    return stop(node, name);
}

Tween take_over(Node& node) {
    // A shake held under `shaking` is not cancelled here and goes on.
    node.effect.cancel();
    Tween tween = animate(node);
    node.transition = tween;
    return tween;
}

Tween pop(Node& node, Millis first_step, Name name) {
    // There must be as many times as `wobble` has values, or `bounce` refuses the table. With a
    // first step of 100 ms the whole takes 300 ms. The scales are absolute, so the node ends at 1
    // whatever its scale was.
    return bounce(node, {.times = {first_step.count(), 50, 50, 50, 50}, .scales = wobble}, {name});
}

Tween press(Node& node, Name name) {
    return pop(node, 100ms, name);
}

Tween beckon(Node& node, Name name) {
    Bounce table{.times = {200, 100, 100, 50, 50}};
    for (const double factor : wobble) {
        // The factors apply to the scale at the moment of the call. A node at 0.5 goes through
        // 0.6, 0.45, 0.55 and 0.475 back to 0.5.
        table.scales_x.push_back(factor * node.scale_x);
        table.scales_y.push_back(factor * node.scale_y);
    }
    return bounce(node, table, {name});
}

void shake(Node& node, const Shake& params) {
    (node.*params.name).cancel();
    // The pose has to be read before the pivot moves, since `swing` later restores the anchor from
    // it.
    const Props rest = pose_of(node);
    shift_pivot(node, pivot_offset(params));
    swing(node, params, rest);
}

void stop_shake(Node& node, const Shake& params) {
    node.set_position(node.position() - pivot_offset(params));
    stop(node, params.name).call(params.callback);
}

// `rest_` is read once, here, and each stop without `keep` returns to it, so the node should
// already be in its resting pose when the effect is made.
ShakeEffect::ShakeEffect(Node& node, Shake params)
    : node_(node), params_(std::move(params)), rest_(pose_of(node)) {
    params_.half_shake = false;
    params_.angle_decrease_factor = 0;
}

void ShakeEffect::start_shake() {
    stop_shake();
    if (node_) shake(*node_, params_);
}

void ShakeEffect::stop_shake(bool keep) {
    if (!node_) return;
    stop(*node_, params_.name);
    if (keep) return;
    // A changed anchor shows that the pivot is still shifted. Without this test, the stop at the
    // head of the first `start_shake` would take off an offset that was never added. It also lets
    // a plain stop tidy up after an earlier one with `keep`.
    const bool shifted = node_->anchor_x != rest_.anchor_x || node_->anchor_y != rest_.anchor_y;
    if (shifted) node_->set_position(node_->position() - pivot_offset(params_));
    node_->set(rest_);
}

}  // namespace zarvelo::ui_effects
