/*
 * Spawns particles at a steady rate during a burst, then moves and draws them. `start` subscribes
 * to the frame event, and each `step` follows the leader before it emits, so that births use the
 * new position. The subscription outlasts the burst and ends once the emitter is inactive and no
 * particles are left.
 */
#include "platform/particles/emitter.hpp"

#include <cmath>

#include "platform/platform.hpp"

namespace zarvelo {

Emitter::Emitter(Group& parent, const ParticleType& type, Emission emission)
    : Node(parent),
      emission(emission),
      type_(type),
      file_(platform().images.find(type.image)),
      random_(platform().scenery_random.split()) {}

void Emitter::start() {
    if (std::exchange(active_, true)) {
        // A restart skips a delay that has already passed: with a delay of 100 ms, 250 goes back
        // to 100, while 40 stays and waits out the rest.
        elapsed_ = std::min(elapsed_, emission.delay);
    } else {
        elapsed_ = {};
        owed_ = 0;
    }
    // Keeps the first births of a burst from being strung back to where the emitter was before.
    last_position_.reset();
    if (!frames_.running()) {
        frames_ = platform().events.listen<Frame>(*this, [this](const Frame&) { step(); });
    }
}

void Emitter::start_at(Point position) {
    set_position(position);
    start();
}

void Emitter::follow(Node& leader, Point offset) {
    leader_ = leader;
    offset_ = offset;
    last_position_.reset();
    keep_up();
}

void Emitter::step() {
    keep_up();
    if (active_) emit();
    move_particles();
    if (!active_ && particles_.empty()) frames_.cancel();
}

void Emitter::keep_up() {
    if (!leader_ || !leader_->parent() || !parent()) return;
    // The two nodes may sit in different groups, so the position goes through the content's
    // coordinates, which both groups can convert.
    set_position(parent()->to_local(leader_->parent()->to_content(leader_->position())) + offset_);
}

void Emitter::emit() {
    const Millis end = emission.delay + emission.duration;
    const Millis from = std::max(elapsed_, emission.delay);
    elapsed_ += frame_period;
    // The part of this frame inside the burst. With a delay of 100 ms, a frame from 90 to 110
    // counts 10 ms; one wholly within the delay counts 0.
    const Seconds emitting = std::max(std::min(elapsed_, end) - from, Millis{});

    // Rounding up gives the first particle at once; the margin keeps a whole total whole.
    owed_ += emission.rate * emitting.count();
    const int births = static_cast<int>(std::ceil(owed_ - 1e-6));
    // May go below zero: 0.4 owed gives one birth and leaves -0.6, so the next frame's 0.4 makes
    // -0.2 and no birth.
    owed_ -= births;

    // Births are strung along this frame's way, so that a fast trail has no gaps.
    const Point way = position() - last_position_.value_or(position());
    last_position_ = position();
    for (int i = 0; i < births; ++i) {
        // Four births land at the current position and a quarter, a half and three quarters of the
        // way back.
        particles_.emplace_back(type_, position() - way * i / births, emission.direction, random_);
    }

    if (reached(elapsed_, end)) {
        // A repeating emitter waits out its delay again before each burst.
        elapsed_ = {};
        active_ = emission.repeats;
    }
}

void Emitter::move_particles() {
    const Bounds screen = platform().screen.actual();
    const auto lost = [&](const Particle& particle) {
        return type_.killed_outside_screen &&
               !screen.contains(parent()->to_content(particle.position));
    };
    auto kept = particles_.begin();
    for (Particle& particle : particles_) {
        // Survivors shift forward over the ended ones and keep their order; `kept` never passes
        // the particle being read.
        if (particle.step(type_) && !lost(particle)) *kept++ = particle;
    }
    particles_.erase(kept, particles_.end());
}

void Emitter::paint(DrawList& list, const Matrix& matrix, double opacity) const {
    if (particles_.empty() || !file_) return;
    // `matrix` includes the emitter's own placement, which has to be undone because particles live
    // in the parent's space. Without an inverse nothing can be drawn.
    const auto from_parent = to_parent().inverse();
    if (!from_parent) return;
    const Matrix space = matrix * *from_parent;
    for (const Particle& p : particles_) {
        list.commands.emplace_back(draw::Leaf{
            draw::Picture{file_}, space * Matrix::place(p.position, p.rotation, p.scale, p.scale),
            type_.size, type_.color, opacity * p.alpha, type_.blend});
    }
}

}  // namespace zarvelo
