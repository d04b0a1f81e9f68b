#pragma once

// For this folder alone: it is where the game's points meet Box2D's metres.

#include <box2d/box2d.h>

#include "platform/lifetime.hpp"
#include "platform/physics/body.hpp"

namespace zarvelo {

/// Throws on a number that is not finite, which Box2D would answer by ending the process.
b2Vec2 to_vector(Point point);
b2Vec2 to_metres(Point point);
Point to_points(b2Vec2 vector);

/// A Box2D body, and the node that it moves.
class RigidBody : public Task, public std::enable_shared_from_this<RigidBody> {
public:
    /// `ground` is the shapeless body of the world that touch joints pull against.
    RigidBody(b2Body& ground, Node& node, const BodyDefinition& definition);
    RigidBody(const RigidBody&) = delete;
    RigidBody& operator=(const RigidBody&) = delete;
    ~RigidBody();

    static RigidBody& of(b2Fixture& fixture);

    /// Moves the body to the node, if the game has moved or turned that.
    void follow_node();
    void move_node();

    void hold(Point anchor, std::optional<double> max_force);
    void let_go();

    const Weak<Node> node;
    b2Body& solid;
    b2MouseJoint* joint = nullptr;
    Body::Listener listener;

private:
    b2Body& ground_;
    /// Where the node was when the two last agreed.
    Point position_;
    double rotation_;
};

}  // namespace zarvelo
