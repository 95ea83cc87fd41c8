#pragma once

#include "engine/actions/Action.h"

namespace engine {

// From the node's own opacity when it starts to `opacity`, rounded, clamped to 0..255.
class FadeTo : public IntervalAction {
 public:
  static FadeTo* create(float duration, int opacity);
  bool init(float duration, int opacity);
  FadeTo* clone() const override;
  void startWithTarget(Node* target) override;
  void update(float t) override;

 protected:
  int end_ = 255;
  int start_ = 255;
};

// To 255 from the present opacity (not from 0).
class FadeIn : public FadeTo {
 public:
  static FadeIn* create(float duration);
  bool init(float duration) { return FadeTo::init(duration, 255); }
  FadeIn* clone() const override;
  FadeTo* reverse() const override;
};

class FadeOut : public FadeTo {
 public:
  static FadeOut* create(float duration);
  bool init(float duration) { return FadeTo::init(duration, 0); }
  FadeOut* clone() const override;
  FadeTo* reverse() const override;
};

}  // namespace engine
