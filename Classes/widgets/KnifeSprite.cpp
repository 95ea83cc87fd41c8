/*
 * Turns a drag into motion along one line and asks the held fruit to cut once the knife is far
 * enough from home. Direction, end point, cut share and home are set before the drag; each move
 * then adds only the part of the touch delta that lies along the direction, so sideways motion is
 * lost.
 */
#include "widgets/KnifeSprite.h"

#include "engine/actions/Actions.h"
#include "widgets/FruitSprite.h"

using engine::Vec2;

KnifeSprite* KnifeSprite::create(const std::string& file) {
  return engine::createObjectWith<KnifeSprite>(kInitFromFile, file);
}

KnifeSprite::KnifeSprite() {
  bringToTop = false;
  swallowTouches = true;
}

void KnifeSprite::setCurrentFruit(FruitSprite* fruit) {
  if (fruit) fruit->registKnife(this);
  currentFruit = fruit;
}

Vec2 KnifeSprite::getShadow(Vec2 v, Vec2 direction) {
  const float squared = direction.lengthSquared();
  if (squared <= 0) return Vec2::Zero;
  // The direction need not have unit length: v (3, 1) on (2, 0) gives a dot of 6 over 4, so 1.5
  // times (2, 0), which is (3, 0).
  return direction * (v.dot(direction) / squared);
}

void KnifeSprite::moveToStartPoint(Vec2 start) {
  setEnable(false);
  runAction(engine::Sequence::create(engine::MoveTo::create(0.1f, start), engine::Call::create([this] {
                                       savePosition();
                                       setEnable(true);
                                     })));
}

void KnifeSprite::onTouchMoved(engine::Touch* touch, engine::Event* event) {
  // Without a direction there is no cut to follow.
  if (line.lengthSquared() <= 0) return;
  const Vec2 p = position() + getShadow(touch->getDelta(), line);
  const float length = endPoint.distance(homePosition);
  if (endPoint.distance(p) <= length) setPosition(p);
  // With 100 from home to end and a cutSpeed of 0.7, the cut fires from 70 on.
  if (p.distance(homePosition) >= length * cutSpeed && currentFruit) currentFruit->cut(cutSpeed);
  EventSprite::onTouchMoved(touch, event);
}

void KnifeSprite::onTouchEnded(engine::Touch* touch, engine::Event* event) {
  if (position().distance(homePosition) < endPoint.distance(homePosition)) {
    onTouchCancle(touch, event);
  } else if (touchEndedInsideCallback) {
    touchEndedInsideCallback(this, tag(), touch);
  }
}
