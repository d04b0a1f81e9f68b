#pragma once

#include <deque>
#include <string>
#include <variant>

#include "platform/geometry.hpp"
#include "platform/lifetime.hpp"

namespace zarvelo {

class Events;
class Node;
class Stage;

/// In content coordinates. One that no node consumes is offered on the event bus.
struct Touch {
    enum class Phase { began, moved, ended, cancelled };

    Phase phase;
    Point position;
    /// Where the finger came down.
    Point start;

    bool began() const { return phase == Phase::began; }
    bool moved() const { return phase == Phase::moved; }
    /// Ended or cancelled.
    bool lifted() const { return !began() && !moved(); }
};

/// Offered on the event bus, to the newest listener first.
struct Key {
    enum class Phase { down, up };

    /// "back", or a letter.
    std::string name;
    Phase phase;
};

/// Takes the host's touches and keys, and delivers them at the start of a frame.
///
/// A touch goes to the node that has the focus. Without one it goes to the nodes under the finger,
/// front to back, a group after its children, until one consumes it. The focus lasts for one touch
/// at most, so that a forgotten focus can never lock the game.
class Input {
public:
    Input(Stage& stage, Events& events) : stage_(stage), events_(events) {}

    void queue(Touch::Phase phase, Point position);
    void queue(Key key);
    void step();
    /// Ends the touch under way, if any, at once.
    void cancel_touch();

    Node* focus() const { return focus_.get(); }
    void set_focus(Weak<Node> node) { focus_ = std::move(node); }
    /// Gives `node` the focus, and tells it that a touch has just begun where `touch` is.
    void hand_over(const Touch& touch, Node& node);
    /// Sends every key to `listener` alone, for as long as `owner` lives.
    void capture_keys(const Owner& owner, std::function<void(const Key&)> listener);

private:
    void deliver(const Key& key);
    void deliver(Touch touch);
    void route(const Touch& touch);
    bool tell(Node& node, const Touch& touch);

    Stage& stage_;
    Events& events_;
    std::deque<std::variant<Touch, Key>> queue_;
    /// The latest event of the finger that is down.
    std::optional<Touch> finger_;
    Weak<Node> focus_;
    Weak<const Owner> key_captor_;
    std::function<void(const Key&)> on_captured_key_;
};

}  // namespace zarvelo
