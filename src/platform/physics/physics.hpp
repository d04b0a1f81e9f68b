#pragma once

#include "platform/physics/body.hpp"

namespace zarvelo {

class Events;

struct WorldDefinition {
    /// In metres a second squared.
    Point gravity;
    /// Whether a body at rest is left alone until something touches it.
    bool sleeping = true;
};

struct RayHit {
    Node& node;
    Point position;
};

/// Rigid bodies. A body moves its node, and follows when the game moves the node. Places are the
/// nodes' own `x` and `y`, so all nodes with bodies belong in groups that share one origin.
///
/// Collisions are delivered after the step, when a handler may do anything. A fast body may by then
/// have bounced already.
class Physics {
public:
    static constexpr double points_per_metre = 60;

    explicit Physics(Events& events);
    ~Physics();

    /// Sets the world going. One that is running keeps its bodies.
    void start(const WorldDefinition& definition);
    /// Halts the world and removes every body.
    void stop();
    bool running() const { return running_; }

    /// Gives `node` a body, in place of any that it had. The world must have been started.
    Body add_body(Node& node, const BodyDefinition& definition);
    /// The first body or sensor on the way. One that holds `from` does not count.
    std::optional<RayHit> ray_cast(Point from, Point to);

    void step();
    std::size_t bodies() const;

private:
    class World;

    Events& events_;
    std::unique_ptr<World> world_;
    bool running_ = false;
};

}  // namespace zarvelo
