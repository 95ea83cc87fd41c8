/*
 * Turns touches into strokes on the scribble canvas and passes them to an optional delegate. One
 * listener feeds touchBegan, touchMoved and touchEnded; they are virtual, so the armature variant
 * replaces them while sharing the registration. Finished strokes are counted, and the count
 * decides when the costly coverage measure runs.
 */
#include "widgets/ScribbleTouchNode.h"

#include "engine/core/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/runtime/Director.h"

using namespace engine;

namespace {
constexpr int kMeasureEvery = 8;
constexpr float kGoalCoverage = 0.21f;
EventDispatcher* events() { return Director::getInstance()->getEventDispatcher(); }
}  // namespace

ScribbleTouchNode* ScribbleTouchNode::create(const Size& size) {
  bool (ScribbleTouchNode::*initWithSize)(const Size&) = &ScribbleTouchNode::init;
  return createObjectWith<ScribbleTouchNode>(initWithSize, size);
}

ScribbleTouchNode::~ScribbleTouchNode() {
  // The listener's lambdas hold a plain this pointer, so it must not stay registered after the
  // node is gone.
  if (listener && listener->isRegistered()) events()->removeListener(listener.get());
}

bool ScribbleTouchNode::init(const Size& size) {
  if (!ScribbleNode::init(size)) return false;
  listener = TouchListener::create();
  // Other listeners still receive the touches that paint here.
  listener->setSwallowTouches(false);
  listener->onTouchBegan = [this](Touch* touch, Event* event) { return touchBegan(touch, event); };
  listener->onTouchMoved = [this](Touch* touch, Event* event) { touchMoved(touch, event); };
  listener->onTouchEnded = [this](Touch* touch, Event* event) { touchEnded(touch, event); };
  events()->addListenerWithFixedPriority(listener.get(), 1);
  return true;
}

bool ScribbleTouchNode::useTarget(const std::string& file) {
  ScribbleNode::useTarget(file);
  // Measured once per target, so that getPecent has to count only the canvas.
  targetPixelCount = countTargetPixels(targets.find(file), file);
  return true;
}

bool ScribbleTouchNode::useTarget(Sprite* target) {
  ScribbleNode::useTarget(target);
  targetPixelCount = countTargetPixels(target, "");
  return true;
}

bool ScribbleTouchNode::touchBegan(Touch* touch, Event* event) {
  // Checked only at the start: a stroke already under way goes on after setEnabled(false).
  if (!enabled) return false;
  if (paintOnBegan) {
    log("touch");
    paint(touch->getLocation());
    if (delegate) delegate->onScribbleTouchBegan(touch, event);
  }
  // Accepts the touch even when paintOnBegan is off, so that its moves and its end still arrive.
  return true;
}

void ScribbleTouchNode::touchMoved(Touch* touch, Event* event) {
  if (!paintOnMoved) return;
  paint(touch->getLocation(), touch->getPreviousLocation());
  if (delegate) delegate->onScribbleTouchMoved(touch, event);
}

void ScribbleTouchNode::touchEnded(Touch* touch, Event* event) {
  if (!paintOnEnded) return;
  ++strokeCount;
  if (delegate) delegate->onScribbleTouchEnded(touch, event);
  // strokeCount starts at 1, so the first measure comes at the seventh stroke end, when it reaches
  // 8, and the next at the fifteenth. The coverage test stands last because it reads back the
  // whole canvas. A coverage of 0.2 is reported, 0.25 is not.
  if (strokeCount % kMeasureEvery == 0 && delegate && getPecent() < kGoalCoverage)
    delegate->onScribbleTouchOver();
}

ScribbleArmatureNode* ScribbleArmatureNode::create(const Size& size) {
  bool (ScribbleArmatureNode::*initWithSize)(const Size&) = &ScribbleArmatureNode::init;
  return createObjectWith<ScribbleArmatureNode>(initWithSize, size);
}

bool ScribbleArmatureNode::touchBegan(Touch* touch, Event*) {
  if (!enabled) return false;
  // A touch at (120, 80) with an offset of (20, 30) paints at (100, 50).
  const Vec2 at = touch->getLocation() - paintOffset;
  log("lTouchPoint %f %f", at.x, at.y);
  if (paintOnBegan) paint(at);
  return true;
}

void ScribbleArmatureNode::touchMoved(Touch* touch, Event*) {
  // Both ends are shifted alike, so the segment keeps its length and direction.
  if (paintOnMoved) paint(touch->getLocation() - paintOffset, touch->getPreviousLocation() - paintOffset);
}

void ScribbleArmatureNode::touchEnded(Touch*, Event*) {
  // Only counts the stroke; coverage is not measured here.
  if (paintOnEnded) ++strokeCount;
}
