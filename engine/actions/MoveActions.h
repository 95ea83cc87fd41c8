#pragma once

#include "engine/actions/Action.h"
#include "engine/core/Geometry.h"

namespace engine {

// Adds the change since the previous step, so other movers of the node are kept.
class MoveBy : public IntervalAction {
 public:
  static MoveBy* create(float duration, const Vec2& delta);
  bool init(float duration, const Vec2& delta);
  MoveBy* clone() const override;
  MoveBy* reverse() const override;
  void startWithTarget(Node* target) override;
  void update(float t) override;

 private:
  Vec2 delta_;
  float previous_ = 0.f;
};

// Interpolates from the start position and writes it, ending exactly on the target.
class MoveTo : public IntervalAction {
 public:
  static MoveTo* create(float duration, const Vec2& end);
  bool init(float duration, const Vec2& end);
  MoveTo* clone() const override;
  void startWithTarget(Node* target) override;
  void update(float t) override;

 private:
  Vec2 end_;
  Vec2 start_;
};

}  // namespace engine
