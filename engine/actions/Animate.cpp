/*
 * Plays a FrameAnimation on a sprite. Starting finds the sprite and, if asked, remembers its
 * frame; each update turns progress into a slot number and swaps the picture when the slot
 * changes; stop puts the remembered frame back.
 */
#include "engine/actions/Animate.h"

#include <cmath>

#include "engine/actions/ActionTiming.h"
#include "engine/core/Log.h"
#include "engine/scene/FrameAnimation.h"
#include "engine/scene/Sprite.h"

namespace engine {
namespace {

// The copy gets its own frame list and settings but refers to the same SpriteFrame objects, so a
// clone shares pictures, not the list.
FrameAnimation* copyOf(const FrameAnimation& animation, bool reversed) {
  FrameAnimation* copy = FrameAnimation::create();
  const auto& frames = animation.frames().raw();
  if (reversed) {
    for (auto it = frames.rbegin(); it != frames.rend(); ++it) copy->addFrame(*it);
  } else {
    for (SpriteFrame* frame : frames) copy->addFrame(frame);
  }
  copy->setFrameDelay(animation.frameDelay());
  copy->setLoops(animation.loops());
  copy->setRestoreOriginal(animation.restoresOriginal());
  return copy;
}

}  // namespace

Animate* Animate::create(FrameAnimation* animation) { return createObject<Animate>(animation); }

bool Animate::init(FrameAnimation* animation) {
  if (!animation) {
    logAt(LogLevel::Error, "Animate: animation is null");
    return false;
  }
  animation_ = animation;
  return initWithDuration(animation->totalDuration());
}

Animate::~Animate() = default;

Animate* Animate::clone() const { return create(copyOf(*animation_, false)); }
Animate* Animate::reverse() const { return create(copyOf(*animation_, true)); }

void Animate::startWithTarget(Node* target) {
  IntervalAction::startWithTarget(target);
  sprite_ = dynamic_cast<Sprite*>(target);
  // No slot is -1, so the first update of a run gets past the unchanged-slot test.
  shown_ = -1;
  originalFrame_.reset();
  if (!sprite_) {
    logAt(LogLevel::Warn, "Animate: %s is not a sprite; left alone", className(target).c_str());
    return;
  }
  if (animation_->restoresOriginal()) originalFrame_ = sprite_->currentFrame();
}

void Animate::update(float t) {
  const size_t count = animation_->frames().size();
  const size_t total = count * animation_->loops();
  if (!sprite_ || total == 0) return;
  // Frame indices clamp under overshooting eases.
  const double now = static_cast<double>(t < 0.f ? 0.f : (t > 1.f ? 1.f : t)) * duration_;
  const double delay = animation_->frameDelay();
  // The last slot is the default: it serves t of 1 or more, a zero delay, and a slot number past
  // the end.
  size_t index = total - 1;
  if (t < 1.f && delay > 0.0) {
    // The epsilon lifts a quotient such as 2.9999999 to slot 3 instead of 2. With 3 frames, 2
    // loops and a 0.1 s delay, 0.4 s gives slot 4, shown as frame 4 % 3 = 1.
    const double slot = std::floor(now / delay + kTimeEpsilon);
    if (slot < static_cast<double>(total - 1)) index = static_cast<size_t>(slot);
  }
  if (static_cast<long>(index) == shown_) return;
  // Stored before show, so a placeholder frame is warned about once per slot, not on every step.
  shown_ = static_cast<long>(index);
  show(index % count);
}

void Animate::show(size_t frameIndex) {
  SpriteFrame* frame = animation_->frames()[frameIndex];
  Texture* texture = frame->texture();
  if (texture && texture->isPlaceholder()) {
    logAt(LogLevel::Warn, "Animate: frame %zu has no picture; the previous one stays", frameIndex);
    return;
  }
  sprite_->setFrame(frame);
}

void Animate::stop() {
  if (sprite_ && originalFrame_) sprite_->setFrame(originalFrame_.get());
  sprite_ = nullptr;
  originalFrame_.reset();
  IntervalAction::stop();
}

}  // namespace engine
