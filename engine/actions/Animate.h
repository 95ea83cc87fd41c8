#pragma once

#include "engine/actions/Action.h"
#include "engine/core/Object.h"

namespace engine {

class FrameAnimation;
class Sprite;
class SpriteFrame;

// Shows the animation's frames on a sprite: frame k of the looped list from k x delay on.
// The start frame comes back at stop only when the animation asks for it.
class Animate : public IntervalAction {
 public:
  static Animate* create(FrameAnimation* animation);
  bool init(FrameAnimation* animation);
  ~Animate() override;

  Animate* clone() const override;
  // The frames in reverse order.
  Animate* reverse() const override;
  void startWithTarget(Node* target) override;
  void update(float t) override;
  void stop() override;

  FrameAnimation* animation() const { return animation_.get(); }

 private:
  void show(size_t frameIndex);

  RefPtr<FrameAnimation> animation_;
  Sprite* sprite_ = nullptr;  // the target when it is a sprite
  RefPtr<SpriteFrame> originalFrame_;
  long shown_ = -1;  // index into the looped list of the frame last put up
};

}  // namespace engine
