/*
 * Fades a node by interpolating from the opacity read at start to a fixed end value. Fading in and
 * out are the same action with the end set to 255 or 0, and each reverses into the other.
 */
#include "engine/actions/FadeActions.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

FadeTo* FadeTo::create(float duration, int opacity) { return createObject<FadeTo>(duration, opacity); }

bool FadeTo::init(float duration, int opacity) {
  end_ = std::clamp(opacity, 0, 255);
  return initWithDuration(duration);
}

FadeTo* FadeTo::clone() const { return create(duration_, end_); }

void FadeTo::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  start_ = target->opacity();
}

void FadeTo::update(float t) {
  // Rounds halves away from zero: from 255 to 0 at t = 0.5 gives 127.5, hence 128.
  const long value = std::lround(static_cast<float>(start_) + static_cast<float>(end_ - start_) * t);
  // Needed although both ends are in range, because an overshooting ease can pass t below 0 or
  // above 1.
  target_->setOpacity(static_cast<int>(std::clamp(value, 0L, 255L)));
}

FadeIn* FadeIn::create(float duration) { return createObject<FadeIn>(duration); }
FadeIn* FadeIn::clone() const { return create(duration_); }
FadeTo* FadeIn::reverse() const { return FadeOut::create(duration_); }

FadeOut* FadeOut::create(float duration) { return createObject<FadeOut>(duration); }
FadeOut* FadeOut::clone() const { return create(duration_); }
FadeTo* FadeOut::reverse() const { return FadeIn::create(duration_); }

}  // namespace engine
