/*
 * Limits the knife to a vertical press below its home position. A touch needs a fruit to start,
 * moves the blade by its vertical part alone, and on the lift counts as a press or a cancel by the
 * distance reached.
 */
#include "widgets/VipKnife.h"

#include "engine/actions/Actions.h"
#include "engine/input/Events.h"

using engine::Event;
using engine::Touch;
using engine::Vec2;

VipKnife* VipKnife::create(const std::string& file) {
  return engine::createObjectWith<VipKnife>(kInitFromFile, file);
}

// The end point always lies kPressDepth straight below home, whatever is passed.
void VipKnife::setEndVec(Vec2) { endPoint = homePosition - Vec2(0, kPressDepth); }

void VipKnife::moveToStartPoint(Vec2) {
  stopAllActions();
  // Disabled until the blade is home, so a new press cannot start from halfway.
  setEnable(false);
  runAction(engine::Sequence::create(engine::MoveTo::create(0.1f, homePosition), engine::Call::create([this] {
                                       savePosition();
                                       setEnable(true);
                                     })));
}

bool VipKnife::onTouchBegan(Touch* touch, Event* event) {
  return currentFruit && KnifeSprite::onTouchBegan(touch, event);
}

void VipKnife::onTouchMoved(Touch* touch, Event* event) {
  endPoint = homePosition - Vec2(0, kPressDepth);
  slideTo(position() + Vec2(0, touch->getDelta().y), kPressDepth, kCutsPerPress);
  // Calls EventSprite directly, passing over KnifeSprite's own move handling.
  EventSprite::onTouchMoved(touch, event);
}

void VipKnife::onTouchEnded(Touch* touch, Event* event) {
  endPoint = homePosition - Vec2(0, kPressDepth);
  // A lift 100 points from home is a cancel; at 140 or more the callback runs.
  if ((position() - homePosition).length() < kPressDepth) {
    onTouchCancle(touch, event);
  } else if (touchEndedInsideCallback) {
    touchEndedInsideCallback(this, tag(), touch);
  }
}
