/*
 * Builds frame lists for animations and keeps a process-wide table of frames by name. The two
 * parts are independent: a frame found in the table reaches an animation only when a caller passes
 * it to addFrame().
 */
#include "engine/scene/FrameAnimation.h"

#include "engine/core/Log.h"
#include "engine/runtime/Director.h"
#include "engine/scene/TextureCache.h"

namespace engine {

FrameAnimation* FrameAnimation::create() { return createObject<FrameAnimation>(); }

FrameAnimation* FrameAnimation::create(const RefVector<SpriteFrame>& frames, float delay) {
  return createObject<FrameAnimation>(frames, delay);
}

bool FrameAnimation::init(const RefVector<SpriteFrame>& frames, float delay) {
  frames_ = frames;
  delay_ = delay;
  return true;
}

void FrameAnimation::addFrameFile(const std::string& path) {
  Texture* texture = Director::getInstance()->getTextureCache()->load(path);
  addFrame(SpriteFrame::create(texture, Rect(Vec2::Zero, texture->size())));
}

void FrameAnimation::addFrame(SpriteFrame* frame) {
  // A null is dropped silently, so the result of FrameCache::find() can be passed straight in. The
  // animation then gets shorter: three adds at 0.1 s with one null last 0.2 s per loop.
  if (frame) frames_.push_back(frame);
}

FrameCache& FrameCache::instance() {
  static FrameCache cache;
  return cache;
}

void FrameCache::add(const std::string& name, SpriteFrame* frame) { frames_.insert(name, frame); }

SpriteFrame* FrameCache::find(const std::string& name) const {
  SpriteFrame* frame = frames_.find(name);
  // A miss is only logged, so callers still have to cope with the null.
  if (!frame) logAt(LogLevel::Warn, "no sprite frame named %s", name.c_str());
  return frame;
}

void FrameCache::remove(const std::string& name) { frames_.erase(name); }

void FrameCache::clear() { frames_.clear(); }

}  // namespace engine
