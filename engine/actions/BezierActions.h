#pragma once

#include "engine/actions/Action.h"
#include "engine/core/Geometry.h"

namespace engine {

// A cubic curve from the start position; control points and end relative to it (additive).
class BezierBy : public IntervalAction {
 public:
  static BezierBy* create(float duration, const Vec2& control1, const Vec2& control2, const Vec2& end);
  bool init(float duration, const Vec2& control1, const Vec2& control2, const Vec2& end);
  BezierBy* clone() const override;
  BezierBy* reverse() const override;
  void startWithTarget(Node* target) override;
  void update(float t) override;

 protected:
  Vec2 control1_;
  Vec2 control2_;
  Vec2 end_;
  Vec2 previousOffset_;
};

// The same curve with absolute points, made relative to the start position when it starts.
class BezierTo : public BezierBy {
 public:
  static BezierTo* create(float duration, const Vec2& control1, const Vec2& control2, const Vec2& end);
  bool init(float duration, const Vec2& control1, const Vec2& control2, const Vec2& end);
  BezierTo* clone() const override;
  BezierTo* reverse() const override;
  void startWithTarget(Node* target) override;

 private:
  Vec2 absoluteControl1_;
  Vec2 absoluteControl2_;
  Vec2 absoluteEnd_;
};

}  // namespace engine
