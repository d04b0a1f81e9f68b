#pragma once

namespace zarvelo {

/// Takes the fraction of a tween's time that has passed to the fraction of its way.
using Easing = double (*)(double);

namespace easing {

double linear(double t);
double in_sine(double t);
double out_sine(double t);
double in_out_sine(double t);
double out_cubic(double t);
double out_quart(double t);
double out_circ(double t);
/// Goes a tenth too far, and comes back.
double out_back(double t);
/// Reaches the goal at half time, and ends where it began.
double there_and_back(double t);

}  // namespace easing
}  // namespace zarvelo
