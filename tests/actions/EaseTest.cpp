/*
 * Checks the easing curves twice over: first as the plain function easeCurve, then as ease actions
 * wrapped around moves, fades and sequences on a stage. The curve tests pin end points, sample
 * values, overshoot and mirror symmetry. The action tests then rely on those numbers to predict
 * where a node stands after a given count of 1/60 s frames.
 */
#include <cmath>
#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "tests/actions/Stage.h"

namespace engine::testing {
namespace {

// Kept by hand: the end point and mirror tests loop over this list, so a kind that is not entered
// here goes unchecked by both.
const std::vector<EaseKind> kAllKinds = {
    EaseKind::SineIn,         EaseKind::SineOut,          EaseKind::SineInOut,   EaseKind::ExponentialIn,
    EaseKind::ExponentialOut, EaseKind::ExponentialInOut, EaseKind::QuadraticIn, EaseKind::QuadraticOut,
    EaseKind::QuadraticInOut, EaseKind::RateIn,           EaseKind::RateOut,     EaseKind::RateInOut,
    EaseKind::BackIn,         EaseKind::BackOut,          EaseKind::BackInOut,   EaseKind::BounceIn,
    EaseKind::BounceOut,      EaseKind::BounceInOut,      EaseKind::ElasticIn,   EaseKind::ElasticOut,
    EaseKind::ElasticInOut,
};

TEST(EaseCurve, EndPointsAreExactForEveryFamily) {
  for (EaseKind kind : kAllKinds) {
    for (float parameter : {0.3f, 0.5f, 1.0f, 2.0f}) {
      // Compared with EQ, not NEAR: an eased action can land exactly on its target only if the
      // curve gives exactly 1 at the end.
      EXPECT_EQ(easeCurve(kind, 0.f, parameter), 0.f) << static_cast<int>(kind) << " p " << parameter;
      EXPECT_EQ(easeCurve(kind, 1.f, parameter), 1.f) << static_cast<int>(kind) << " p " << parameter;
    }
  }
}

// One sample of a curve. The parameter is the exponent for the rate family and the period for the
// elastic one.
struct CheckValue {
  EaseKind kind;
  float parameter;
  float t;
  float expected;
};

TEST(EaseCurve, CheckValues) {
  const float back = 1.f;  // ignored by the fixed-parameter families
  // The values follow from the formulas. Sine-in at 0.5 is 1 - cos(pi/4) = 0.2929, and rate-in-out
  // with 0.5 at 0.25 is 0.5 * (2 * 0.25)^0.5 = 0.3536. Bounce-out is 1 at 1/2.75, 2/2.75 and
  // 2.5/2.75, where it touches the end value. Elastic-in at 0.85 is 1 - 1.3536, the mirror of
  // elastic-out at 0.15.
  const std::vector<CheckValue> cases = {
      {EaseKind::SineIn, back, 0.5f, 0.2929f},
      {EaseKind::SineOut, back, 0.5f, 0.7071f},
      {EaseKind::SineInOut, back, 0.5f, 0.5f},
      {EaseKind::ExponentialIn, back, 0.5f, 0.03125f},
      {EaseKind::ExponentialOut, back, 0.5f, 0.96875f},
      {EaseKind::ExponentialInOut, back, 0.5f, 0.5f},
      {EaseKind::QuadraticIn, back, 0.5f, 0.25f},
      {EaseKind::QuadraticOut, back, 0.5f, 0.75f},
      {EaseKind::QuadraticInOut, back, 0.5f, 0.5f},
      {EaseKind::QuadraticInOut, back, 0.25f, 0.125f},
      {EaseKind::RateIn, 2.f, 0.5f, 0.25f},
      {EaseKind::RateOut, 2.f, 0.25f, 0.5f},
      {EaseKind::RateInOut, 0.5f, 0.25f, 0.3536f},
      {EaseKind::RateInOut, 0.5f, 0.5f, 0.5f},
      {EaseKind::BackInOut, back, 0.5f, 0.5f},
      {EaseKind::BounceOut, back, 1.f / 2.75f, 1.f},
      {EaseKind::BounceOut, back, 2.f / 2.75f, 1.f},
      {EaseKind::BounceOut, back, 2.5f / 2.75f, 1.f},
      {EaseKind::BounceInOut, back, 0.5f, 0.5f},
      {EaseKind::ElasticOut, 0.3f, 0.15f, 1.3536f},
      {EaseKind::ElasticOut, 0.5f, 0.25f, 1.1768f},
      {EaseKind::ElasticIn, 0.3f, 0.85f, -0.3536f},
      {EaseKind::ElasticInOut, 0.3f, 0.5f, 0.5f},
  };
  for (const CheckValue& c : cases) {
    // easeCurve takes t before the parameter, the reverse of the field order in CheckValue. Both
    // are floats, so a swap would compile.
    EXPECT_NEAR(easeCurve(c.kind, c.t, c.parameter), c.expected, 1e-4f)
        << static_cast<int>(c.kind) << " at " << c.t << " p " << c.parameter;
  }
}

// Extremes of the back family, found by sampling.
TEST(EaseCurve, BackOvershootsByATenth) {
  float lowest = 1.f, lowestAt = 0.f, highest = 0.f, highestAt = 0.f;
  for (int i = 1; i < 1000; ++i) {
    const float t = i / 1000.f;
    // The comma joins two assignments into one statement, so value and place change together or
    // not at all.
    if (float v = easeCurve(EaseKind::BackIn, t, 0.f); v < lowest) lowest = v, lowestAt = t;
    if (float v = easeCurve(EaseKind::BackOut, t, 0.f); v > highest) highest = v, highestAt = t;
  }
  EXPECT_NEAR(lowest, -0.100f, 1e-3f);
  // The samples are 0.001 apart, so the place found can miss the true extreme slightly; the
  // tolerance of 0.002 leaves room for that.
  EXPECT_NEAR(lowestAt, 0.420f, 2e-3f);
  EXPECT_NEAR(highest, 1.100f, 1e-3f);
  EXPECT_NEAR(highestAt, 0.580f, 2e-3f);
}

// Every family but rate in/out reverses into its exact time mirror 1 - f(1 - t).
TEST(EaseCurve, ReverseIsTheTimeMirror) {
  for (EaseKind kind : kAllKinds) {
    // Rate in and out undo each other as powers instead: with 2, rate-in is t^2 and rate-out is
    // t^(1/2). At t = 0.25 rate-out gives 0.5, while the mirror of rate-in would give 1 - 0.75^2 =
    // 0.4375.
    if (kind == EaseKind::RateIn || kind == EaseKind::RateOut) continue;
    for (float t : {0.1f, 0.25f, 0.42f, 0.5f, 0.7f, 0.9f}) {
      const float p = defaultEaseParameter(kind);
      EXPECT_NEAR(easeCurve(mirroredEase(kind), t, p), 1.f - easeCurve(kind, 1.f - t, p), 1e-5f)
          << static_cast<int>(kind) << " at " << t;
    }
  }
}

class EaseActions : public StageTest {};

TEST_F(EaseActions, FeedsTheCurveToTheInnerAction) {
  Node* node = addNode();
  node->runAction(EaseQuadraticIn::create(MoveBy::create(1.f, {100, 0})));
  ticks(30);
  // Halfway in time, the curve gives 0.5^2 = 0.25 of the 100.
  EXPECT_NEAR(node->positionX(), 25.f, 1e-3f);
  ticks(30);
  EXPECT_NEAR(node->positionX(), 100.f, 1e-3f);
  EXPECT_EQ(node->runningActionCount(), 0u);
}

// Without a period the elastic eases swing with 0.3, and the period shapes the motion: at
// t = 0.15 of a move of 100 the default has overshot to 2^-1.5 * sin(pi/2) past the end,
// a period of 0.5 only to 2^-1.5 * sin(pi/10).
TEST_F(EaseActions, ElasticPeriodDefaultsToPointThreeAndShapesTheMotion) {
  EXPECT_FLOAT_EQ(EaseElasticOut::create(MoveBy::create(1.f, {1, 0}))->parameter(), 0.3f);
  EXPECT_FLOAT_EQ(EaseElasticIn::create(MoveBy::create(1.f, {1, 0}))->parameter(), 0.3f);
  Node* byDefault = addNode();
  Node* wide = addNode();
  byDefault->runAction(EaseElasticOut::create(MoveBy::create(1.f, {100, 0})));
  wide->runAction(EaseElasticOut::create(MoveBy::create(1.f, {100, 0}), 0.5f));
  ticks(9);  // t = 0.15
  const double decay = std::pow(2.0, -1.5);
  // With the default period the sine is sin(pi/2) = 1 and drops out, which puts the node near
  // 135.36. The wider period leaves it near 110.93.
  EXPECT_NEAR(byDefault->positionX(), 100.0 * (1.0 + decay), 0.05);
  EXPECT_NEAR(wide->positionX(), 100.0 * (1.0 + decay * std::sin(M_PI / 10.0)), 0.05);
}

TEST_F(EaseActions, OvershootExtrapolatesPropertiesAndClampsOpacity) {
  Node* node = addNode();
  node->setOpacity(0);
  node->runAction(EaseBackOut::create(MoveTo::create(1.f, {100, 0})));
  node->runAction(EaseBackOut::create(FadeTo::create(1.f, 255)));
  ticks(35);  // t = 0.583, near the peak of 1.1
  EXPECT_GT(node->positionX(), 109.f);
  // At about 1.1 the fade would reach some 280, beyond what opacity can hold, so it stays at 255
  // while the position runs past 100.
  EXPECT_EQ(node->opacity(), 255);
  ticks(25);
  EXPECT_EQ(node->positionX(), 100.f);
}

TEST_F(EaseActions, CompositesClampTheirProgress) {
  Node* node = addNode();
  // Back-in goes below 0 first: the sequence must not run its children backwards.
  node->runAction(
      EaseBackIn::create(Sequence::create(MoveBy::create(0.5f, {10, 0}), MoveBy::create(0.5f, {10, 0}))));
  // Frame 20 is t = 1/3, where back-in is about -0.09. Progress held at 0 leaves the node at its
  // start; unclamped, it would be pushed to a negative x.
  ticks(20);
  EXPECT_NEAR(node->positionX(), 0.f, 1e-4f);
  ticks(40);
  EXPECT_NEAR(node->positionX(), 20.f, 1e-3f);
}

TEST_F(EaseActions, ReverseSwapsInAndOutAroundTheInnerReverse) {
  struct Row {
    RefPtr<EaseAction> ease;  // survives the drains between rows
    EaseKind reversedKind;
  };
  const std::vector<Row> rows = {
      {EaseSineIn::create(MoveBy::create(1.f, {10, 0})), EaseKind::SineOut},
      {EaseExponentialOut::create(MoveBy::create(1.f, {10, 0})), EaseKind::ExponentialIn},
      {EaseBounceInOut::create(MoveBy::create(1.f, {10, 0})), EaseKind::BounceInOut},
      {EaseIn::create(MoveBy::create(1.f, {10, 0}), 3.f), EaseKind::RateOut},
      {EaseElasticOut::create(MoveBy::create(1.f, {10, 0}), 0.5f), EaseKind::ElasticIn},
  };
  for (const Row& row : rows) {
    EaseAction* back = row.ease->reverse();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->kind(), row.reversedKind);
    // The parameter is carried over unchanged, even for the rate family, where only the kind
    // switches between t^r and t^(1/r).
    EXPECT_EQ(back->parameter(), row.ease->parameter());
    // The reverse needs an inner action of its own, since the inner move has to run backwards
    // while the original ease keeps its forward one.
    EXPECT_NE(back->inner(), row.ease->inner());
    Node* node = addNode();
    node->runAction(back);
    ticks(60);
    EXPECT_NEAR(node->positionX(), -10.f, 1e-3f);
  }
  // A MoveTo has no reverse, as it does not know where it will start, and the ease passes that
  // null on.
  EXPECT_EQ(EaseSineIn::create(MoveTo::create(1.f, {1, 1}))->reverse(), nullptr);
}

TEST_F(EaseActions, CloneKeepsFamilyParameterAndCopiesTheInnerAction) {
  auto* ease = EaseElasticInOut::create(MoveBy::create(1.f, {10, 0}), 0.8f);
  auto* copy = ease->clone();
  EXPECT_EQ(copy->kind(), EaseKind::ElasticInOut);
  EXPECT_EQ(copy->parameter(), 0.8f);
  EXPECT_NE(copy->inner(), ease->inner());
  EXPECT_EQ(copy->duration(), 1.f);
}

}  // namespace
}  // namespace engine::testing
