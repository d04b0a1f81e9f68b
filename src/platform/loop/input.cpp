/*
 * Holds the host's touches and keys in one queue, in order, until step delivers them. A touch gets
 * its start from finger_, then goes to the focused node, or else through the nodes under the
 * finger and on to the event bus. A key goes to the captor while its owner lives, and otherwise to
 * the bus.
 */
#include "platform/loop/input.hpp"

#include "platform/display/stage.hpp"
#include "platform/loop/events.hpp"

namespace zarvelo {
namespace {

bool is_move(const std::variant<Touch, Key>& event) {
    const auto* touch = std::get_if<Touch>(&event);
    return touch && touch->moved();
}

}  // namespace

// Treatments count moves, so a fast mouse gets no more of them than a finger: one a frame.
void Input::queue(Touch::Phase phase, Point position) {
    const Touch touch{.phase = phase, .position = position};
    if (touch.moved() && !queue_.empty() && is_move(queue_.back())) queue_.pop_back();
    queue_.emplace_back(touch);
}

void Input::queue(Key key) {
    queue_.emplace_back(std::move(key));
}

void Input::step() {
    bool moved = false;
    while (!queue_.empty()) {
        // A second move waits for the next step with everything behind it. From move, ended,
        // began, move, the first three go out now.
        if (is_move(queue_.front()) && std::exchange(moved, true)) return;
        const auto event = std::move(queue_.front());
        queue_.pop_front();
        std::visit([this](const auto& what) { deliver(what); }, event);
    }
}

void Input::cancel_touch() {
    if (finger_) deliver(Touch{.phase = Touch::Phase::cancelled, .position = finger_->position});
}

void Input::hand_over(const Touch& touch, Node& node) {
    focus_ = node;
    tell(node, {.phase = Touch::Phase::began, .position = touch.position, .start = touch.position});
}

void Input::capture_keys(const Owner& owner, std::function<void(const Key&)> listener) {
    key_captor_ = owner;
    on_captured_key_ = std::move(listener);
}

void Input::deliver(const Key& key) {
    if (key_captor_) {
        // Copied, because the listener may call capture_keys and so replace itself while it runs.
        events_.guard("key", [&key, listener = on_captured_key_] { listener(key); });
    } else {
        events_.offer(key);
    }
}

void Input::deliver(Touch touch) {
    if (touch.began()) {
        cancel_touch();
        // Drops even a focus that was set while no finger was down.
        focus_.reset();
    } else if (!finger_) {
        return;
    }
    touch.start = touch.began() ? touch.position : finger_->start;
    // Updated before routing, so that a listener calling cancel_touch during a lift finds no
    // finger and does not cancel it again.
    finger_ = touch.lifted() ? std::nullopt : std::optional{touch};
    route(touch);
    if (touch.lifted()) focus_.reset();
}

void Input::route(const Touch& touch) {
    if (focus_) {
        // The answer is ignored: a focused node keeps the touch from all others.
        tell(*focus_, touch);
        return;
    }
    for (const Weak<Node>& node : stage_.listeners_at(touch.position)) {
        // A listener earlier in the list may have removed this node.
        if (node && tell(*node, touch)) return;
    }
    events_.offer(touch);
}

bool Input::tell(Node& node, const Touch& touch) {
    // A copy, because a listener may replace itself.
    const auto listener = node.on_touch;
    if (!listener) return false;
    // Stays true if the listener throws, so the touch goes no further.
    bool consumed = true;
    events_.guard("touch", [&] { consumed = listener(touch); });
    return consumed;
}

}  // namespace zarvelo
