#include "platform/particles/particle.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/random.hpp"

namespace zarvelo {
namespace {

constexpr double dt = Seconds{frame_period}.count();
/// On a particle of weight 1, in points a second squared.
constexpr double gravity = 9.8 * 60;

Point towards(double degrees) {
    return Matrix::place({}, degrees) * Point{0, -1};
}

double direction_of(Point way) {
    return std::atan2(way.x, -way.y) * 180 / std::numbers::pi;
}

}  // namespace

Particle::Particle(const ParticleType& type, Point origin, double direction, Random& random) {
    // The square root spreads births evenly, where a plain draw would crowd the middle.
    const double distance = type.radius * std::sqrt(random.real());
    position = origin + towards(random.real(0, 360)) * distance;
    scale = type.scale + random.real(0, type.scale_variation);
    alpha = type.alpha + random.real(0, type.alpha_variation);
    heading_ = towards(direction + type.direction_variation * random.real(-0.5, 0.5));
    speed_ = type.speed + type.speed_variation * random.real(-1, 1);
    turn_ = (type.oriented ? 0 : direction) + random.real(0, type.rotation_variation);
}

bool Particle::step(const ParticleType& type) {
    const bool scaling_out = age_ >= type.scale_out_after;
    const bool fading_out = age_ >= type.fade_out_after;
    age_ += frame_period;

    speed_ += 2 * type.speed_change;
    fall_ += type.weight * gravity * dt;
    position = position + velocity() * dt;

    turn_ += type.spin * dt;
    // A particle that drifts back and then forth would flip over if its velocity turned it.
    const Point facing = type.weight == 0 ? heading_ : velocity();
    rotation = turn_ + (type.oriented ? direction_of(facing) : 0);

    scale += (scaling_out ? type.scale_out_speed : type.scale_in_speed) * 2 * dt;
    scale = std::clamp(scale, 0.0, type.max_scale);
    alpha += (fading_out ? type.fade_out_speed : type.fade_in_speed) * dt;
    alpha = std::clamp(alpha, 0.0, type.max_alpha);

    return !reached(age_, type.life) && (!fading_out || alpha != 0);
}

}  // namespace zarvelo
