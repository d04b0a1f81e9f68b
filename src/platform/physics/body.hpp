#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "platform/geometry.hpp"

namespace zarvelo {

class Node;
class RigidBody;

struct BodyDefinition {
    enum class Kind { dynamic, fixed };

    Kind kind = Kind::dynamic;
    /// A circle around the node's position. Without it, a rectangle of the node's size.
    std::optional<double> radius;
    /// In kilograms a square metre. A dynamic body of density 0 weighs one kilogram.
    double density = 1;
    double bounce = 0;
    double friction = 0;
    /// Reports contacts, but lets everything pass.
    bool sensor = false;
    /// Cannot jump through another dynamic body, however fast. No body jumps through a fixed one.
    bool bullet = false;
    double linear_damping = 0;
    double angular_damping = 0;
    double gravity_scale = 1;
    bool fixed_rotation = false;
};

/// Sent on the event bus when two bodies meet and when they part, after their own listeners have
/// heard of it. Both nodes are alive when it is sent.
struct Collision {
    enum class Phase { began, ended };

    Phase phase;
    Node& first;
    Node& second;
};

/// A checked handle to a node's body. Once the body is gone, it does nothing and reads as at rest.
class Body {
public:
    using Listener = std::function<void(Collision::Phase phase, Node& other)>;

    Body() = default;

    explicit operator bool() const { return get() != nullptr; }
    /// Leaves the node where it is. Removing the node removes its body too.
    void remove();

    /// In points a second.
    Point velocity() const;
    void set_velocity(Point velocity);
    /// In newton seconds, at the centre: 1 gives a kilogram 60 points a second.
    void apply_impulse(Point impulse);
    void set_sensor(bool sensor);
    /// Replaces the body's own listener; an empty one removes it.
    void on_collision(Listener listener);

    /// Attaches the touch joint, a stiff spring that pulls the body's point at `anchor` to a
    /// target. The force is in newtons; by default it suffices for any finger.
    void hold(Point anchor, std::optional<double> max_force = std::nullopt);
    void set_target(Point target);
    /// Absent while the body is not held.
    std::optional<Point> target() const;
    bool held() const { return target().has_value(); }
    /// Removes the touch joint. The body flies on.
    void let_go();

private:
    friend class Physics;

    explicit Body(std::weak_ptr<RigidBody> body) : body_(std::move(body)) {}
    RigidBody* get() const;

    std::weak_ptr<RigidBody> body_;
};

}  // namespace zarvelo
