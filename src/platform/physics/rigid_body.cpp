/*
 * Ties a Box2D body to a node, and converts between the game's points and degrees and Box2D's
 * metres and radians. The place where the two last agreed is kept: follow_node carries a change by
 * the game into the body, move_node carries the simulation's result back, and both update the
 * record so that neither takes the other's work for news. A touch pulls the body through a mouse
 * joint, of which it has at most one.
 */
#include "platform/physics/rigid_body.hpp"

#include <cmath>
#include <numbers>
#include <stdexcept>

#include "platform/display/node.hpp"
#include "platform/physics/physics.hpp"

namespace zarvelo {
namespace {

constexpr double degree = std::numbers::pi / 180;

/// Stiff enough for a body to take on the speed of a flick within a few frames.
constexpr float joint_hertz = 10;
constexpr float joint_damping_ratio = 0.7F;
constexpr double joint_force_per_kilogram = 1000;

float to_float(double value) {
    const auto result = static_cast<float>(value);
    // Checked after the narrowing, so that a double too big for a float, such as 1e39, is refused
    // as well as NaN.
    if (!std::isfinite(result))
        throw std::invalid_argument("a body got a number that is not finite");
    return result;
}

void add_fixture(b2Body& solid, const Node& node, const BodyDefinition& definition) {
    b2CircleShape circle;
    b2PolygonShape box;
    b2FixtureDef fixture;
    if (definition.radius) {
        circle.m_radius = to_float(std::max(*definition.radius, 0.5) / Physics::points_per_metre);
        fixture.shape = &circle;
    } else {
        const Size size = node.local_bounds().size();
        const b2Vec2 sides = to_metres({std::max(std::abs(size.width * node.scale_x), 1.0),
                                        std::max(std::abs(size.height * node.scale_y), 1.0)});
        // Box2D wants half sides: 120 by 60 points become 2 by 1 metres, passed as 1 and 0.5. A
        // mirrored node has a negative scale, hence the absolute values above, and the floor of
        // one point gives even an empty node a box with an area.
        box.SetAsBox(sides.x / 2, sides.y / 2);
        fixture.shape = &box;
    }
    fixture.density = to_float(definition.density);
    fixture.restitution = to_float(definition.bounce);
    fixture.friction = to_float(definition.friction);
    fixture.isSensor = definition.sensor;

    // Slow contacts do not bounce, so that what falls comes to rest. What floats would stick.
    const bool falls = solid.GetGravityScale() * solid.GetWorld()->GetGravity().Length() != 0;
    if (solid.GetType() == b2_dynamicBody && !falls) fixture.restitutionThreshold = 0;
    solid.CreateFixture(&fixture);
}

b2Body& create_solid(b2World& world, const Node& node, const BodyDefinition& definition) {
    b2BodyDef body;
    body.type = definition.kind == BodyDefinition::Kind::fixed ? b2_staticBody : b2_dynamicBody;
    body.position = to_metres(node.position());
    body.angle = to_float(node.rotation * degree);
    body.bullet = definition.bullet;
    body.linearDamping = to_float(definition.linear_damping);
    body.angularDamping = to_float(definition.angular_damping);
    body.gravityScale = to_float(definition.gravity_scale);
    body.fixedRotation = definition.fixed_rotation;

    b2Body& solid = *world.CreateBody(&body);
    // Comes after the body has its type and gravity scale, which add_fixture reads to decide
    // whether slow contacts bounce.
    add_fixture(solid, node, definition);
    // Nothing could move a body without mass, not even a touch joint.
    if (body.type == b2_dynamicBody && solid.GetMass() == 0) {
        const b2MassData kilogram{.mass = 1, .center = {0, 0}, .I = 0};
        solid.SetMassData(&kilogram);
    }
    return solid;
}

}  // namespace

b2Vec2 to_vector(Point point) {
    return {to_float(point.x), to_float(point.y)};
}

b2Vec2 to_metres(Point point) {
    return to_vector(point / Physics::points_per_metre);
}

Point to_points(b2Vec2 vector) {
    return Point{vector.x, vector.y} * Physics::points_per_metre;
}

RigidBody::RigidBody(b2Body& ground, Node& node, const BodyDefinition& definition)
    : Task(node),
      node(node),
      solid(create_solid(*ground.GetWorld(), node, definition)),
      ground_(ground),
      position_(node.position()),
      rotation_(node.rotation) {
    // Lets `of` get from a fixture back to this object, whose address must therefore not change.
    solid.GetUserData().pointer = reinterpret_cast<std::uintptr_t>(this);
}

RigidBody::~RigidBody() {
    // Takes the fixtures and any joint along. Box2D forbids this during a step.
    solid.GetWorld()->DestroyBody(&solid);
}

RigidBody& RigidBody::of(b2Fixture& fixture) {
    // NOLINTNEXTLINE(performance-no-int-to-ptr): Box2D keeps user data as an integer
    return *reinterpret_cast<RigidBody*>(fixture.GetBody()->GetUserData().pointer);
}

void RigidBody::follow_node() {
    if (node->position() == position_ && node->rotation == rotation_) return;
    position_ = node->position();
    rotation_ = node->rotation;
    solid.SetTransform(to_metres(position_), to_float(rotation_ * degree));
    // SetTransform does not wake a sleeping body, which would then hang where it was put.
    solid.SetAwake(true);
}

void RigidBody::move_node() {
    if (solid.GetType() != b2_dynamicBody) return;
    position_ = to_points(solid.GetPosition());
    node->set_position(position_);
    // A body that cannot turn leaves the node's rotation exact, without the rounding of a trip
    // through float radians.
    if (!solid.IsFixedRotation()) node->rotation = rotation_ = solid.GetAngle() / degree;
}

void RigidBody::hold(Point anchor, std::optional<double> max_force) {
    let_go();
    // The mouse joint grips the body at the anchor, relative to where the body is now, so the body
    // must first be where the node is.
    follow_node();
    b2MouseJointDef spring;
    spring.bodyA = &ground_;
    spring.bodyB = &solid;
    spring.target = to_metres(anchor);
    // The default grows with the mass, 2000 newtons for 2 kilograms, so that heavy and light
    // bodies follow alike.
    spring.maxForce = to_float(max_force.value_or(joint_force_per_kilogram * solid.GetMass()));
    b2LinearStiffness(spring.stiffness, spring.damping, joint_hertz, joint_damping_ratio, &ground_,
                      &solid);
    joint = static_cast<b2MouseJoint*>(solid.GetWorld()->CreateJoint(&spring));
}

void RigidBody::let_go() {
    if (joint) solid.GetWorld()->DestroyJoint(std::exchange(joint, nullptr));
}

}  // namespace zarvelo
