#include "platform/physics/physics.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "platform/display/node.hpp"
#include "platform/loop/events.hpp"
#include "platform/physics/rigid_body.hpp"

namespace zarvelo {
namespace {

/// Enough for a pile of heavy balls to lie still.
constexpr int velocity_iterations = 16;
constexpr int position_iterations = 8;

/// One side of a contact. Its node may outlast its body.
struct Party {
    explicit Party(RigidBody& of) : body(of.weak_from_this()), node(of.node) {}

    bool present() const {
        const auto held = body.lock();
        return held && !held->over();
    }

    std::weak_ptr<RigidBody> body;
    Weak<Node> node;
};

struct Contact {
    Collision::Phase phase;
    Party first, second;

    /// Losing a body ends its contacts, and the other side hears of that while both nodes live.
    bool stands() const {
        if (phase == Collision::Phase::began) return first.present() && second.present();
        return first.node && second.node;
    }
};

void deliver(const Contact& contact, Events& events) {
    const auto tell = [&](const Party& own, const Party& other) {
        if (!contact.stands() || !own.present()) return;
        // A copy, because a listener may replace itself.
        const auto listener = own.body.lock()->listener;
        if (listener) events.guard("collision", [&] { listener(contact.phase, *other.node); });
    };
    tell(contact.first, contact.second);
    tell(contact.second, contact.first);
    if (contact.stands()) {
        events.dispatch(Collision{contact.phase, *contact.first.node, *contact.second.node});
    }
}

/// How far a shape reaches from its middle at its narrowest.
float half_thickness(const b2Shape& shape) {
    if (shape.GetType() == b2Shape::e_circle) return shape.m_radius;
    if (shape.GetType() != b2Shape::e_polygon) return 0;
    const auto& polygon = static_cast<const b2PolygonShape&>(shape);
    float narrowest = std::numeric_limits<float>::max();
    for (int i = 0; i < polygon.m_count; ++i) {
        narrowest = std::min(
            narrowest, b2Dot(polygon.m_normals[i], polygon.m_vertices[i] - polygon.m_centroid));
    }
    return narrowest + polygon.m_radius;
}

/// How fast the point of a body that lies farthest from its centre can go, turning included.
float top_speed(const b2Body& body) {
    float reach = 0;
    for (const b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        const b2Shape& shape = *fixture->GetShape();
        for (int child = 0; child < shape.GetChildCount(); ++child) {
            b2AABB box;
            shape.ComputeAABB(&box, b2Transform(b2Vec2_zero, b2Rot(0)), child);
            const b2Vec2 far{std::max(std::abs(box.lowerBound.x - body.GetLocalCenter().x),
                                      std::abs(box.upperBound.x - body.GetLocalCenter().x)),
                             std::max(std::abs(box.lowerBound.y - body.GetLocalCenter().y),
                                      std::abs(box.upperBound.y - body.GetLocalCenter().y))};
            reach = std::max(reach, far.Length());
        }
    }
    return body.GetLinearVelocity().Length() + std::abs(body.GetAngularVelocity()) * reach;
}

/// Whether anything could pass through anything else in a step of that length. Only then does a
/// step need continuous collision, which costs most where bodies are wedged into one another.
bool could_tunnel(const b2World& space, float step) {
    float fastest = 0, thinnest = std::numeric_limits<float>::max();
    for (const b2Body* body = space.GetBodyList(); body; body = body->GetNext()) {
        for (const b2Fixture* fixture = body->GetFixtureList(); fixture;
             fixture = fixture->GetNext()) {
            if (!fixture->IsSensor())
                thinnest = std::min(thinnest, half_thickness(*fixture->GetShape()));
        }
        if (body->GetType() == b2_staticBody) continue;
        const float falls = body->GetType() == b2_dynamicBody
                                ? body->GetGravityScale() * space.GetGravity().Length() * step
                                : 0;
        fastest = std::max(fastest, top_speed(*body) + falls);
    }
    // A bump may send a light body off at twice the speed of what hit it.
    return 2 * fastest * step > thinnest / 2;
}

struct ClosestHit : b2RayCastCallback {
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2&,
                        float fraction) override {
        hit.emplace(RayHit{*RigidBody::of(*fixture).node, to_points(point)});
        return fraction;
    }

    std::optional<RayHit> hit;
};

}  // namespace

class Physics::World : b2ContactListener {
public:
    World() { space.SetContactListener(this); }
    ~World() override { space.SetContactListener(nullptr); }

    /// Brings the bodies up to date with what the game has done to their nodes.
    void catch_up(Events& events) {
        bodies.sweep();
        bodies.for_each(
            [&](RigidBody& body) { events.guard("physics", [&] { body.follow_node(); }); });
    }

    b2World space{b2Vec2{0, 0}};
    b2Body& ground = add_ground();
    TaskList<RigidBody> bodies;
    std::vector<Contact> contacts;

private:
    b2Body& add_ground() {
        const b2BodyDef shapeless;
        return *space.CreateBody(&shapeless);
    }

    void BeginContact(b2Contact* contact) override { note(Collision::Phase::began, *contact); }
    void EndContact(b2Contact* contact) override { note(Collision::Phase::ended, *contact); }
    void note(Collision::Phase phase, b2Contact& contact) {
        contacts.push_back({phase, Party{RigidBody::of(*contact.GetFixtureA())},
                            Party{RigidBody::of(*contact.GetFixtureB())}});
    }
};

Physics::Physics(Events& events) : events_(events), world_(std::make_unique<World>()) {}

Physics::~Physics() = default;

void Physics::start(const WorldDefinition& definition) {
    world_->space.SetGravity(to_vector(definition.gravity));
    world_->space.SetAllowSleeping(definition.sleeping);
    running_ = true;
}

void Physics::stop() {
    running_ = false;
    world_->bodies.for_each([](RigidBody& body) { body.end(); });
    world_->bodies.sweep();
    world_->contacts.clear();
}

Body Physics::add_body(Node& node, const BodyDefinition& definition) {
    if (!node.alive()) return {};
    if (!running_) throw std::logic_error("a body was added to a world that is not running");
    world_->bodies.for_each([&](RigidBody& body) {
        if (body.node.get() == &node) body.end();
    });
    return Body{world_->bodies.add(world_->ground, node, definition)};
}

std::optional<RayHit> Physics::ray_cast(Point from, Point to) {
    const b2Vec2 start = to_metres(from), end = to_metres(to);
    // Box2D ends the process on a ray without length.
    if (b2Distance(start, end) < b2_epsilon) return std::nullopt;
    world_->catch_up(events_);
    ClosestHit closest;
    world_->space.RayCast(&closest, start, end);
    return closest.hit;
}

void Physics::step() {
    if (!running_) return;
    world_->catch_up(events_);
    b2World& space = world_->space;
    const auto period = static_cast<float>(Seconds{frame_period}.count());
    space.SetContinuousPhysics(could_tunnel(space, period));
    space.Step(period, velocity_iterations, position_iterations);
    // A step looks for contacts before it moves anything. One that takes no time finds those of the
    // new places, so that a handler never acts on a contact that is already over.
    space.Step(0, 0, 0);
    world_->bodies.for_each([](RigidBody& body) { body.move_node(); });

    for (const Contact& contact : std::exchange(world_->contacts, {})) {
        if (running_) deliver(contact, events_);
    }
}

std::size_t Physics::bodies() const {
    return world_->bodies.running();
}

}  // namespace zarvelo
