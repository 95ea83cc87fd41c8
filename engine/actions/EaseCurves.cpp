/*
 * Maps linear progress to eased progress with one formula per kind, computed in double and
 * narrowed to float at the end. The public function returns the two end points itself and sends
 * other values through the switch. Bounce and elastic kinds are built from two shared helpers.
 */
#include "engine/actions/EaseCurves.h"

#include <cmath>

namespace engine {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kBack = 1.70158;

// Four parabolas joined at height 1. The first climbs from 0 to 1 at t = 1/k; the others dip to
// 0.75, 0.9375 and 0.984375 and return to 1. At t = 1.5/k the second piece is at its lowest,
// exactly 0.75.
double bounceOut(double t) {
  constexpr double n = 7.5625;
  constexpr double k = 2.75;
  if (t < 1.0 / k) return n * t * t;
  if (t < 2.0 / k) {
    t -= 1.5 / k;
    return n * t * t + 0.75;
  }
  if (t < 2.5 / k) {
    t -= 2.25 / k;
    return n * t * t + 0.9375;
  }
  t -= 2.625 / k;
  return n * t * t + 0.984375;
}

// The quarter-period shift makes the wave -1 at u = 0, so the elastic out curve starts at 1 * -1 +
// 1 = 0 whatever the period.
double elasticWave(double u, double period) { return std::sin((u - period / 4.0) * 2.0 * kPi / period); }

double curve(EaseKind kind, double t, double p) {
  switch (kind) {
    case EaseKind::SineIn:
      return 1.0 - std::cos(kPi * t / 2.0);
    case EaseKind::SineOut:
      return std::sin(kPi * t / 2.0);
    case EaseKind::SineInOut:
      return (1.0 - std::cos(kPi * t)) / 2.0;
    case EaseKind::ExponentialIn:
      // Gives 2^-10, about 0.001, at t = 0; the end-point check in easeCurve hides that small
      // jump.
      return std::pow(2.0, 10.0 * (t - 1.0));
    case EaseKind::ExponentialOut:
      return 1.0 - std::pow(2.0, -10.0 * t);
    case EaseKind::ExponentialInOut:
      return t < 0.5 ? std::pow(2.0, 20.0 * t - 10.0) / 2.0 : 1.0 - std::pow(2.0, 10.0 - 20.0 * t) / 2.0;
    case EaseKind::QuadraticIn:
      return t * t;
    case EaseKind::QuadraticOut:
      return t * (2.0 - t);
    case EaseKind::QuadraticInOut:
      return t < 0.5 ? 2.0 * t * t : 1.0 - 2.0 * (1.0 - t) * (1.0 - t);
    case EaseKind::RateIn:
      return std::pow(t, p);
    case EaseKind::RateOut:
      // The inverse function of RateIn: with p = 2, t = 0.25 gives 0.5, and RateIn turns 0.5 back
      // into 0.25.
      return std::pow(t, 1.0 / p);
    case EaseKind::RateInOut: {
      const double u = 2.0 * t;
      return u < 1.0 ? std::pow(u, p) / 2.0 : 1.0 - std::pow(2.0 - u, p) / 2.0;
    }
    case EaseKind::BackIn:
      // Dips below zero before rising, to about -0.1 near t = 0.42, so actions driven by it must
      // cope with progress outside 0..1.
      return t * t * ((kBack + 1.0) * t - kBack);
    case EaseKind::BackOut: {
      const double u = t - 1.0;
      return 1.0 + u * u * ((kBack + 1.0) * u + kBack);
    }
    case EaseKind::BackInOut: {
      const double s = kBack * 1.525;
      if (t < 0.5) {
        const double u = 2.0 * t;
        return u * u * ((s + 1.0) * u - s) / 2.0;
      }
      const double u = 2.0 * t - 2.0;
      return (u * u * ((s + 1.0) * u + s) + 2.0) / 2.0;
    }
    case EaseKind::BounceIn:
      return 1.0 - bounceOut(1.0 - t);
    case EaseKind::BounceOut:
      return bounceOut(t);
    case EaseKind::BounceInOut:
      // Each half is a bounce squeezed to half the time and half the height; both give 0.5 at the
      // middle.
      return t < 0.5 ? (1.0 - bounceOut(1.0 - 2.0 * t)) / 2.0 : (1.0 + bounceOut(2.0 * t - 1.0)) / 2.0;
    case EaseKind::ElasticIn: {
      const double u = t - 1.0;
      return -std::pow(2.0, 10.0 * u) * elasticWave(u, p);
    }
    case EaseKind::ElasticOut:
      return std::pow(2.0, -10.0 * t) * elasticWave(t, p) + 1.0;
    case EaseKind::ElasticInOut: {
      const double u = 2.0 * t - 1.0;
      return u < 0.0 ? -0.5 * std::pow(2.0, 10.0 * u) * elasticWave(u, p)
                     : 0.5 * std::pow(2.0, -10.0 * u) * elasticWave(u, p) + 1.0;
    }
  }
  // Reached only for a value that matches no case; progress then stays linear.
  return t;
}

}  // namespace

float easeCurve(EaseKind kind, float t, float parameter) {
  // The formulas only come close to the end points; actions need them exactly.
  if (t == 0.f || t == 1.f) return t;
  return static_cast<float>(curve(kind, t, parameter));
}

}  // namespace engine
