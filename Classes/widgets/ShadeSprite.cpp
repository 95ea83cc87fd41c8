/*
 * Slides a source picture behind a mask by running a tagged move action on it inside a clip node.
 * Both ways of creation end in buildClipper, which assembles the nodes and records the start
 * height and the distance. resumAction works out the rest of the way from these, so a slide can be
 * paused and continued. The running and ended flags decide whether a new slide may start.
 */
#include "widgets/ShadeSprite.h"

#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/render/ClipNode.h"

using engine::Sprite;
using engine::Vec2;

namespace {

// Below this alpha the mask hides the source.
constexpr float kMaskAlphaThreshold = 0.05f;

Sprite* loadPicture(const std::string& path) {
  Sprite* sprite = Sprite::create(path);
  // A sprite showing the placeholder texture counts as a failed load.
  if (!sprite || !sprite->texture() || sprite->texture()->isPlaceholder()) return nullptr;
  return sprite;
}

}  // namespace

ShadeSprite* ShadeSprite::create(std::string sourcePath, std::string maskPath, Vec2 sourcePos, Vec2 maskPos,
                                 shde_action_type type) {
  auto* shade = new (std::nothrow) ShadeSprite();
  if (shade && shade->init() && shade->initSprite(sourcePath, maskPath, sourcePos, maskPos, type)) {
    shade->autorelease();
    return shade;
  }
  // The object has not been autoreleased on this path, so it is deleted directly; deleting null
  // does nothing.
  delete shade;
  return nullptr;
}

ShadeSprite* ShadeSprite::create(Sprite* source, Sprite* mask, shde_action_type type) {
  auto* shade = new (std::nothrow) ShadeSprite();
  if (shade && shade->init()) {
    // Set here because the two-sprite initSprite takes no type.
    shade->actionType = type;
    if (shade->initSprite(source, mask)) {
      shade->autorelease();
      return shade;
    }
  }
  delete shade;
  return nullptr;
}

ShadeSprite::~ShadeSprite() = default;

bool ShadeSprite::initSprite(std::string sourcePath, std::string maskPath, Vec2 sourcePos, Vec2 maskPos,
                             shde_action_type type) {
  Sprite* source = loadPicture(sourcePath);
  if (!source) {
    engine::logAt(engine::LogLevel::Error, "ShadeSprite: no source picture %s", sourcePath.c_str());
    return false;
  }
  Sprite* mask = loadPicture(maskPath);
  if (!mask) {
    engine::logAt(engine::LogLevel::Error, "ShadeSprite: no mask picture %s", maskPath.c_str());
    return false;
  }
  // Members are set only after both pictures have loaded.
  srcSprite = source;
  maskSprite = mask;
  actionType = type;
  mask->setAnchor(Vec2(0, 0));
  mask->setPosition(maskPos);
  if (type == kSlideDown) source->setAnchor(Vec2(0, 1));
  if (type == kSlideUp) source->setAnchor(Vec2(0, 0));
  source->setPosition(sourcePos);
  buildClipper();
  return true;
}

bool ShadeSprite::initSprite(Sprite* source, Sprite* mask) {
  if (!source || !mask) return false;
  srcSprite = source;
  maskSprite = mask;
  buildClipper();
  return true;
}

void ShadeSprite::buildClipper() {
  setContentSize(maskSprite->contentSize());
  setAnchor(Vec2(0.5f, 0.5f));
  clipper = engine::ClipNode::create(maskSprite.get());
  clipper->setAlphaThreshold(kMaskAlphaThreshold);
  clipper->setInverted(false);
  addChild(clipper);
  clipper->addChild(srcSprite.get());
  distance = srcSprite->contentSize().height;
  // The source must already be in its place: this height is where resetScrSprite returns it and
  // what the end of the slide is reckoned from.
  startY = srcSprite->positionY();
}

void ShadeSprite::resumAction() {
  if (running || ended) return;
  srcSprite->stopActionByTag(actionTag);
  running = true;
  const float endY = actionType == kSlideUp ? startY + distance : startY - distance;
  // Measured from the current height, so a resumed slide keeps its end point. Sliding down from
  // 100 over a distance of 60 ends at 40; paused at 70, it has -30 left, which takes one second at
  // speed 30.
  const float remaining = endY - srcSprite->positionY();
  // A speed of 0 or less gives no duration, so the source goes straight to its end.
  const float seconds = speed > 0 ? std::fabs(remaining) / speed : 0;
  engine::Action* slide = engine::Sequence::create(engine::MoveBy::create(seconds, Vec2(0, remaining)),
                                                   engine::Call::create([this] { endAction(); }));
  slide->setTag(actionTag);
  srcSprite->runAction(slide);
}

void ShadeSprite::endAction() {
  // Set before the callback, so that a resetScrSprite called from there is not overwritten.
  ended = true;
  if (shadeEndCallback) shadeEndCallback(this);
}

void ShadeSprite::pasuAction() {
  srcSprite->stopActionByTag(actionTag);
  // Without this, resumAction would return at once.
  running = false;
}

void ShadeSprite::resetScrSprite() {
  srcSprite->stopActionByTag(actionTag);
  srcSprite->setPositionY(startY);
  // Both flags are cleared because either one blocks resumAction.
  ended = false;
  running = false;
}

void ShadeSprite::setNewSrc(Sprite* source) {
  if (!source) return;
  srcSprite = source;
  clipper->addChild(source);
}
