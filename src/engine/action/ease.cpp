/*
 * Computes the curves that bend an action's progress. Most are written once, as a slow start, from
 * which `mirrored` makes the slow end and `inAndOut` the version with both. Curves with a rate or
 * period are returned as closures that hold it.
 */
#include "engine/action/ease.h"

#include <cmath>
#include <numbers>

namespace zuvo::ease {
namespace {

using std::numbers::pi;

// Turns the curve about its centre: 0.04 at 0.2 becomes 0.96 at 0.8.
double mirrored(const auto& curve, double t) {
    return 1 - curve(1 - t);
}

// Each half runs the whole curve at half size: 0.25 gives `in(0.5) / 2`, and 0.75 gives 1 less
// that.
double inAndOut(const auto& in, double t) {
    return t < 0.5 ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

double back(double t, double overshoot) {
    // Below 0 until `t` reaches overshoot / (overshoot + 1), about 0.63 for `backOvershoot`.
    return t * t * ((overshoot + 1) * t - overshoot);
}

constexpr double backOvershoot = 1.70158;

}  // namespace

double sineIn(double t) {
    return 1 - std::cos(t * pi / 2);
}

double sineOut(double t) {
    return mirrored(sineIn, t);
}

double sineInOut(double t) {
    return inAndOut(sineIn, t);
}

double backIn(double t) {
    return back(t, backOvershoot);
}

double backOut(double t) {
    return mirrored(backIn, t);
}

double backInOut(double t) {
    return inAndOut([](double half) { return back(half, backOvershoot * 1.525); }, t);
}

double bounceIn(double t) {
    return mirrored(bounceOut, t);
}

double bounceOut(double t) {
    const double x = t * 2.75;
    // A parabola that dips to `1 - depth` at `middle`. Neighbours meet at 1, where x is 1, 2 and
    // 2.5.
    const auto arc = [x](double middle, double depth) { return (x - middle) * (x - middle) + 1 - depth; };
    if (x < 1) return arc(0, 1);
    if (x < 2) return arc(1.5, 1.0 / 4);
    if (x < 2.5) return arc(2.25, 1.0 / 16);
    return arc(2.625, 1.0 / 64);
}

double bounceInOut(double t) {
    return inAndOut(bounceIn, t);
}

double exponentialIn(double t) {
    // The formula alone would start at 2^-10 instead of 0.
    return t == 0 ? 0 : std::exp2(10 * (t - 1));
}

double exponentialOut(double t) {
    return mirrored(exponentialIn, t);
}

double exponentialInOut(double t) {
    return inAndOut(exponentialIn, t);
}

Ease rateIn(double rate) {
    // A negative base with a fractional rate would give NaN.
    return [rate](double t) { return t <= 0 ? 0 : std::pow(t, rate); };
}

Ease rateOut(double rate) {
    // The inverse power, not the mirrored curve: rate 2 takes 0.25 to 0.5.
    return rateIn(1 / rate);
}

Ease rateInOut(double rate) {
    return [in = rateIn(rate)](double t) { return inAndOut(in, t); };
}

Ease elasticIn(double period) {
    return [period](double t) { return exponentialIn(t) * std::cos((t - 1) * 2 * pi / period); };
}

Ease elasticOut(double period) {
    return [in = elasticIn(period)](double t) { return mirrored(in, t); };
}

Ease elasticInOut(double period) {
    return [in = elasticIn(period)](double t) { return inAndOut(in, t); };
}

}  // namespace zuvo::ease
