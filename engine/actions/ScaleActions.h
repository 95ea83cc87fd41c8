#pragma once

#include "engine/actions/Action.h"

namespace engine {

// Each axis from its start scale to the target; the one-value form drives both axes.
class ScaleTo : public IntervalAction {
 public:
  static ScaleTo* create(float duration, float scale);
  static ScaleTo* create(float duration, float scaleX, float scaleY);
  bool init(float duration, float scale) { return init(duration, scale, scale); }
  bool init(float duration, float scaleX, float scaleY);
  ScaleTo* clone() const override;
  void startWithTarget(Node* target) override;
  void update(float t) override;

 protected:
  float endX_ = 1.f;
  float endY_ = 1.f;
  float startX_ = 1.f;
  float startY_ = 1.f;
};

// Scales to the start scale times the factors.
class ScaleBy : public ScaleTo {
 public:
  static ScaleBy* create(float duration, float factor);
  static ScaleBy* create(float duration, float factorX, float factorY);
  bool init(float duration, float factor) { return init(duration, factor, factor); }
  bool init(float duration, float factorX, float factorY);
  ScaleBy* clone() const override;
  // None for a zero factor.
  ScaleBy* reverse() const override;
  void startWithTarget(Node* target) override;

 private:
  float factorX_ = 1.f;
  float factorY_ = 1.f;
};

}  // namespace engine
