/*
 * Forwards calls on a body handle to the rigid body behind it, converting between points and
 * metres where needed. Each call looks the body up again through `get`, so no method relies on an
 * earlier check.
 */
#include "platform/physics/body.hpp"

#include "platform/physics/rigid_body.hpp"

namespace zarvelo {

RigidBody* Body::get() const {
    const auto body = body_.lock();
    // A body that has ended but is still in memory counts as gone. The returned pointer does not
    // keep the body alive, so use it at once and don't store it.
    return body && !body->over() ? body.get() : nullptr;
}

void Body::remove() {
    if (RigidBody* body = get()) body->end();
}

Point Body::velocity() const {
    const RigidBody* body = get();
    return body ? to_points(body->solid.GetLinearVelocity()) : Point{};
}

void Body::set_velocity(Point velocity) {
    if (RigidBody* body = get()) body->solid.SetLinearVelocity(to_metres(velocity));
}

void Body::apply_impulse(Point impulse) {
    // `true` wakes a sleeping body, which would otherwise ignore the impulse.
    if (RigidBody* body = get()) body->solid.ApplyLinearImpulseToCenter(to_vector(impulse), true);
}

void Body::set_sensor(bool sensor) {
    if (RigidBody* body = get()) body->solid.GetFixtureList()->SetSensor(sensor);
}

void Body::on_collision(Listener listener) {
    if (RigidBody* body = get()) body->listener = std::move(listener);
}

void Body::hold(Point anchor, std::optional<double> max_force) {
    if (RigidBody* body = get()) body->hold(anchor, max_force);
}

void Body::set_target(Point target) {
    // `held` has already established that both the body and its joint exist, so `get` is not null
    // here.
    if (held()) get()->joint->SetTarget(to_metres(target));
}

std::optional<Point> Body::target() const {
    const RigidBody* body = get();
    if (!body || !body->joint) return std::nullopt;
    return to_points(body->joint->GetTarget());
}

void Body::let_go() {
    if (RigidBody* body = get()) body->let_go();
}

}  // namespace zarvelo
