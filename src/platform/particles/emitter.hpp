#pragma once

#include "platform/display/node.hpp"
#include "platform/particles/particle.hpp"
#include "platform/random.hpp"

namespace zarvelo {

/// What an emitter does after each start.
struct Emission {
    /// Particles a second.
    double rate = 0;
    Millis duration{};
    Millis delay{};
    /// Degrees clockwise from straight up.
    double direction = 0;
    /// Begins again after each burst, until stopped.
    bool repeats = false;
};

/// A source of particles. They live in the parent's coordinates, so an emitter that moves leaves a
/// trail. It has no bounds and takes no touches.
///
///     constexpr ParticleType spark{.image = "spark.png", .size = {6, 6}, .speed = 20};
///     auto& sparks = layer.add<Emitter>(spark, Emission{.rate = 50, .duration = 200ms});
///     sparks.start_at(tip);
class Emitter : public Node {
public:
    Emitter(Group& parent, const ParticleType& type, Emission emission);

    Emission emission;

    /// Begins a burst. During one, makes it last its whole duration from now.
    void start();
    void start_at(Point position);
    /// Emits no more. The particles that are out live on, unless they are cleared.
    void stop() { active_ = false; }
    void clear() { particles_.clear(); }
    bool active() const { return active_; }

    /// Stays at `offset` from `leader`, whichever group that is in, for as long as it exists.
    void follow(Node& leader, Point offset = {});

    const std::vector<Particle>& particles() const { return particles_; }
    Bounds local_bounds() const override { return {}; }

private:
    void step();
    void keep_up();
    void emit();
    void move_particles();
    void paint(DrawList& list, const Matrix& matrix, double opacity) const override;
    bool covers(Point, std::vector<Weak<Node>>&) override { return false; }

    ParticleType type_;
    std::shared_ptr<const ImageFile> file_;
    Random random_;
    std::vector<Particle> particles_;

    Handle frames_;
    bool active_ = false;
    Millis elapsed_{};
    /// How many particles the rate has called for, less those that were born.
    double owed_ = 0;
    std::optional<Point> last_position_;
    Weak<Node> leader_;
    Point offset_;
};

}  // namespace zarvelo
