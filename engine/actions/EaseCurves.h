/*
 * Names the easing kinds and offers the curve value, the opposite kind and the default parameter
 * for each. The curve is evaluated at run time, but mirroredEase has to stay constexpr because the
 * Ease template uses its result as a template argument.
 */
#pragma once

namespace engine {

// A new kind needs its own formula in the curve switch, or it runs linear, and a new in/out pair
// needs two cases in mirroredEase, or each reverses to its own kind.
enum class EaseKind {
  SineIn,
  SineOut,
  SineInOut,
  ExponentialIn,
  ExponentialOut,
  ExponentialInOut,
  QuadraticIn,
  QuadraticOut,
  QuadraticInOut,
  RateIn,
  RateOut,
  RateInOut,
  BackIn,
  BackOut,
  BackInOut,
  BounceIn,
  BounceOut,
  BounceInOut,
  ElasticIn,
  ElasticOut,
  ElasticInOut,
};

// f(t) of the family; f(0) = 0 and f(1) = 1 exactly. `parameter` is the rate of the rate
// family and the period of the elastic one, ignored by the others.
float easeCurve(EaseKind kind, float t, float parameter);

// In <-> out; in-out stays.
constexpr EaseKind mirroredEase(EaseKind kind) {
  switch (kind) {
    case EaseKind::SineIn:
      return EaseKind::SineOut;
    case EaseKind::SineOut:
      return EaseKind::SineIn;
    case EaseKind::ExponentialIn:
      return EaseKind::ExponentialOut;
    case EaseKind::ExponentialOut:
      return EaseKind::ExponentialIn;
    case EaseKind::QuadraticIn:
      return EaseKind::QuadraticOut;
    case EaseKind::QuadraticOut:
      return EaseKind::QuadraticIn;
    case EaseKind::RateIn:
      return EaseKind::RateOut;
    case EaseKind::RateOut:
      return EaseKind::RateIn;
    case EaseKind::BackIn:
      return EaseKind::BackOut;
    case EaseKind::BackOut:
      return EaseKind::BackIn;
    case EaseKind::BounceIn:
      return EaseKind::BounceOut;
    case EaseKind::BounceOut:
      return EaseKind::BounceIn;
    case EaseKind::ElasticIn:
      return EaseKind::ElasticOut;
    case EaseKind::ElasticOut:
      return EaseKind::ElasticIn;
    // In-out kinds end here: their curves are symmetric about the midpoint, so each is its own
    // mirror.
    default:
      return kind;
  }
}

constexpr float kDefaultElasticPeriod = 0.3f;

constexpr float defaultEaseParameter(EaseKind kind) {
  switch (kind) {
    case EaseKind::ElasticIn:
    case EaseKind::ElasticOut:
    case EaseKind::ElasticInOut:
      return kDefaultElasticPeriod;
    // A rate of 1 makes the rate family linear, since t^1 = t, so those eases change nothing until
    // a rate is given.
    default:
      return 1.f;
  }
}

}  // namespace engine
