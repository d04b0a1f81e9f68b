#pragma once

#include <limits>
#include <string_view>

#include "platform/display/draw_list.hpp"
#include "platform/loop/clock.hpp"

namespace zarvelo {

class Random;

/// How the particles of one kind look and move. Speeds are per second unless they say otherwise.
struct ParticleType {
    std::string_view image;
    Size size;
    /// A particle also ends once it has faded out.
    Millis life = 2s;

    /// In points a second, give or take the variation. A negative speed flies backwards.
    double speed = 0;
    double speed_variation = 0;
    /// What the speed gains in half a frame.
    double speed_change = 0;
    /// The width in degrees of the fan around the emitter's direction.
    double direction_variation = 0;
    /// At 1 a particle falls like a stone; at 0 it floats.
    double weight = 0;
    /// Particles are born anywhere within this disc around the emitter.
    double radius = 0;

    /// Turns the image's top along its motion, in place of along the emitter's direction.
    bool oriented = false;
    /// Up to this many degrees are added at birth.
    double rotation_variation = 0;
    double spin = 0;

    /// Starts at `scale` plus up to the variation, and grows until the scale-out takes over.
    /// Both speeds are per half second.
    double scale = 1;
    double scale_variation = 0;
    double scale_in_speed = 0;
    double max_scale = std::numeric_limits<double>::infinity();
    double scale_out_speed = 0;
    Millis scale_out_after = Millis::max();

    /// Starts at `alpha` plus up to the variation. The fade-out speed is negative.
    double alpha = 1;
    double alpha_variation = 0;
    double fade_in_speed = 0;
    double max_alpha = 1;
    double fade_out_speed = 0;
    Millis fade_out_after = Millis::max();

    Color color = white;
    Blend blend = Blend::normal;
    bool killed_outside_screen = false;
};

struct Particle {
    /// Born around `origin`, to fly roughly `direction` degrees clockwise from straight up.
    Particle(const ParticleType& type, Point origin, double direction, Random& random);

    /// Moves on by one frame. False when the particle has ended.
    bool step(const ParticleType& type);

    Point position;
    double rotation = 0;
    double scale;
    double alpha;

private:
    Point velocity() const { return heading_ * speed_ + Point{0, fall_}; }

    Point heading_;
    double speed_;
    double fall_ = 0;
    /// The part of the rotation that does not come from the motion.
    double turn_;
    Millis age_{};
};

}  // namespace zarvelo
