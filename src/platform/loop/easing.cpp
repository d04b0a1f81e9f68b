/*
 * Pure curves that take a fraction of time from 0 to 1 to a fraction of the way. All but
 * there_and_back end at 1, and each starts from 0.
 */
#include "platform/loop/easing.hpp"

#include <cmath>
#include <numbers>

namespace zarvelo::easing {

using std::numbers::pi;

double linear(double t) {
    return t;
}

double in_sine(double t) {
    // The mirror image of out_sine: the usual cosine misses 1 by a rounding error.
    return 1 - out_sine(1 - t);
}

double out_sine(double t) {
    return std::sin(t * pi / 2);
}

double in_out_sine(double t) {
    return (1 - std::cos(t * pi)) / 2;
}

double out_cubic(double t) {
    return 1 - std::pow(1 - t, 3);
}

double out_quart(double t) {
    return 1 - std::pow(1 - t, 4);
}

double out_back(double t) {
    constexpr double overshoot = 1.7;
    // The peak comes near t = 0.58, at about 1.1; t = 1 gives exactly 1.
    return 1 + (overshoot + 1) * std::pow(t - 1, 3) + overshoot * std::pow(t - 1, 2);
}

double out_circ(double t) {
    return std::sqrt(1 - (1 - t) * (1 - t));
}

double there_and_back(double t) {
    return 1 - std::abs(2 * t - 1);
}

}  // namespace zarvelo::easing
