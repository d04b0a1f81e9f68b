/*
 * Writes chains of stages and plays them. Each Tween method that adds a step appends a Stage to a
 * Sequence, which the list in Tweens shares, so the Tween itself may be dropped once it is
 * written. On a stage's turn, begin reads the start values and gives the function that runs with
 * the eased progress on each frame. When its time is up, finish moves on to the next stage and
 * then runs the action.
 */
#include "platform/loop/tweens.hpp"

#include "platform/platform.hpp"

namespace zarvelo {

Tween animate(Node& node) {
    return node.platform().tweens.start(node);
}

Tween::Tween(std::shared_ptr<Sequence> sequence, Node& target)
    : sequence_(std::move(sequence)), target_(target) {}

Tween::operator Ticket() const {
    return sequence_;
}

Tween& Tween::move(Goal goal, Millis time, Easing easing) {
    // Captures the target as it is now, so a later on() leaves the steps already written alone.
    auto begin = [target = target_, goal = std::move(goal)]() -> Sequence::Apply {
        if (!target) return {};
        const Props to = goal(*target).per_axis();
        return [target, from = target->props(), to](double progress) {
            if (target) target->set(between(from, to, progress));
        };
    };
    sequence_->stages_.push_back({.time = time, .easing = easing, .begin = std::move(begin)});
    return *this;
}

Tween& Tween::to(const Props& goal, Millis time, Easing easing) {
    return move([goal](const Node&) { return goal; }, time, easing);
}

Tween& Tween::by(const Props& change, Millis time, Easing easing) {
    return move([change](const Node& node) { return shifted(node.props(), change); }, time, easing);
}

Tween& Tween::steps(std::span<const Step> table) {
    for (const Step& step : table) {
        // Copies the row, so the table need not outlive this call.
        move([step](const Node& node) { return merged(step.to, shifted(node.props(), step.by)); },
             step.time, step.easing);
    }
    return *this;
}

Tween& Tween::set(const Props& values) {
    return to(values, 0ms);
}

Tween& Tween::over(Millis time, std::function<void(double)> apply, Easing easing) {
    // Each beginning gets a fresh copy of `apply`, so state that it changes in itself does not
    // carry over to the next round of a loop.
    sequence_->stages_.push_back(
        {.time = time, .easing = easing, .begin = [apply = std::move(apply)] { return apply; }});
    return *this;
}

Tween& Tween::wait(Millis time) {
    sequence_->stages_.push_back({.time = time});
    return *this;
}

Tween& Tween::next_frame() {
    sequence_->stages_.push_back({.yields = true});
    return *this;
}

Tween& Tween::call(Callback action) {
    sequence_->stages_.push_back({.action = std::move(action)});
    return *this;
}

Tween& Tween::act(void (*action)(Node&)) {
    return call([target = target_, action] {
        if (target) action(*target);
    });
}

Tween& Tween::show() {
    return act([](Node& node) { node.visible = true; });
}

Tween& Tween::hide() {
    return act([](Node& node) { node.visible = false; });
}

Tween& Tween::remove() {
    return act([](Node& node) { node.remove(); });
}

Tween& Tween::on(Node& other) {
    target_ = other;
    return *this;
}

Tween& Tween::loop() {
    sequence_->loops_ = true;
    return *this;
}

// What is left of a frame when a stage ends goes to the next one, so a chain takes exactly its sum.
void Sequence::step(Millis now) {
    if (now == started_) return;
    if (stages_.empty()) return end();
    elapsed_ += frame_period;
    // One round at most: a loop of stages that take no time must not hang the frame.
    for (std::size_t count = 0; count < stages_.size() && !over() && !paused; ++count) {
        const Stage& stage = stages_[index_];
        // A stage without `begin` clears apply_; otherwise a wait would go on running the stage
        // before it.
        if (!std::exchange(begun_, true)) apply_ = stage.begin ? stage.begin() : Apply{};
        const bool done = reached(elapsed_, stage.time);
        // A stage without time is done at once and gets 1, so there is no division by zero. The
        // max is for an elapsed_ just under zero, left when the stage before ended within the
        // tolerance of reached.
        if (apply_) apply_(stage.easing(done ? 1 : std::max(0.0, elapsed_ / stage.time)));
        // Asked again, because apply_ may have removed the owner or cancelled the sequence, and
        // then the action must not run.
        if (!done || over() || !finish(stage)) return;
    }
}

/// Moves past `stage`. False when the rest must wait for the next frame.
bool Sequence::finish(const Stage& stage) {
    // A 40 ms stage ends in its third frame, at 50 ms, and hands on 10 ms. A yielding stage hands
    // on nothing.
    elapsed_ = stage.yields ? 0ms : elapsed_ - std::max(stage.time, Millis{0});
    begun_ = false;
    index_ = (index_ + 1) % stages_.size();
    if (index_ == 0 && !loops_) end();
    // Runs after index_ has moved on, so that if it throws, the next frame continues with the
    // following stage and does not repeat this one.
    if (stage.action) stage.action();
    return !stage.yields;
}

Tween Tweens::start(Node& target) {
    // `target` owns the whole sequence: its removal also ends the steps that on() gave to other
    // nodes.
    return {sequences_.add(target, clock_.now()), target};
}

void Tweens::step() {
    sequences_.for_each([this](Sequence& sequence) {
        events_.guard("tween", [&] { sequence.step(clock_.now()); });
    });
    sequences_.sweep();
}

}  // namespace zarvelo
