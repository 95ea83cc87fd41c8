#pragma once

#include "engine/actions/Action.h"
#include "engine/actions/EaseCurves.h"

namespace engine {

// Wraps an interval action and feeds it f(t) instead of t; same duration. Start and stop
// pass through to the inner action.
class EaseAction : public IntervalAction {
 public:
  ~EaseAction() override;
  void startWithTarget(Node* target) override;
  void update(float t) override;
  void stop() override;
  EaseAction* clone() const override = 0;
  // The mirrored family around the inner action's reverse; null when that has none.
  EaseAction* reverse() const override = 0;

  IntervalAction* inner() const { return inner_; }
  EaseKind kind() const { return kind_; }
  float parameter() const { return parameter_; }

 protected:
  bool initWithEase(EaseKind kind, IntervalAction* inner, float parameter);
  // Null (logged) when the inner action has none.
  IntervalAction* reversedInner() const;

 private:
  EaseKind kind_ = EaseKind::SineIn;
  IntervalAction* inner_ = nullptr;
  float parameter_ = 0.f;
};

// One ease family; reverse() swaps in and out around the inner action's reverse.
template <EaseKind Kind>
class Ease : public EaseAction {
 public:
  static Ease* create(IntervalAction* inner, float parameter = defaultEaseParameter(Kind)) {
    return createObjectWith<Ease>(&Ease::initEase, inner, parameter);
  }
  Ease* clone() const override { return create(static_cast<IntervalAction*>(inner()->clone()), parameter()); }
  EaseAction* reverse() const override {
    IntervalAction* back = reversedInner();
    return back ? Ease<mirroredEase(Kind)>::create(back, parameter()) : nullptr;
  }

 private:
  bool initEase(IntervalAction* inner, float parameter) { return initWithEase(Kind, inner, parameter); }
};

using EaseSineIn = Ease<EaseKind::SineIn>;
using EaseSineOut = Ease<EaseKind::SineOut>;
using EaseSineInOut = Ease<EaseKind::SineInOut>;
using EaseExponentialIn = Ease<EaseKind::ExponentialIn>;
using EaseExponentialOut = Ease<EaseKind::ExponentialOut>;
using EaseExponentialInOut = Ease<EaseKind::ExponentialInOut>;
using EaseQuadraticIn = Ease<EaseKind::QuadraticIn>;
using EaseQuadraticOut = Ease<EaseKind::QuadraticOut>;
using EaseQuadraticInOut = Ease<EaseKind::QuadraticInOut>;
// Rate r > 0: t^r, t^(1/r), and the in-out pair of t^r.
using EaseIn = Ease<EaseKind::RateIn>;
using EaseOut = Ease<EaseKind::RateOut>;
using EaseInOut = Ease<EaseKind::RateInOut>;
using EaseBackIn = Ease<EaseKind::BackIn>;
using EaseBackOut = Ease<EaseKind::BackOut>;
using EaseBackInOut = Ease<EaseKind::BackInOut>;
using EaseBounceIn = Ease<EaseKind::BounceIn>;
using EaseBounceOut = Ease<EaseKind::BounceOut>;
using EaseBounceInOut = Ease<EaseKind::BounceInOut>;
// Period p (default 0.3).
using EaseElasticIn = Ease<EaseKind::ElasticIn>;
using EaseElasticOut = Ease<EaseKind::ElasticOut>;
using EaseElasticInOut = Ease<EaseKind::ElasticInOut>;

}  // namespace engine
