#pragma once

#include "engine/actions/Action.h"
#include "engine/core/Geometry.h"

namespace engine {

// Hops along `delta` (additive): n arcs of height h over the duration.
class JumpBy : public IntervalAction {
 public:
  static JumpBy* create(float duration, const Vec2& delta, float height, int jumps);
  bool init(float duration, const Vec2& delta, float height, int jumps);
  JumpBy* clone() const override;
  JumpBy* reverse() const override;
  void startWithTarget(Node* target) override;
  void update(float t) override;

 protected:
  Vec2 offsetAt(float t) const;

  Vec2 delta_;
  float height_ = 0.f;
  int jumps_ = 1;
  Vec2 previousOffset_;
};

// A jump whose delta is taken from the start position to `end` when it starts.
class JumpTo : public JumpBy {
 public:
  static JumpTo* create(float duration, const Vec2& end, float height, int jumps);
  bool init(float duration, const Vec2& end, float height, int jumps);
  JumpTo* clone() const override;
  JumpTo* reverse() const override;
  void startWithTarget(Node* target) override;

 private:
  Vec2 end_;
};

}  // namespace engine
