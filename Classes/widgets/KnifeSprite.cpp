#include "widgets/KnifeSprite.h"

#include "engine/actions/Actions.h"
#include "engine/input/Events.h"
#include "widgets/FruitSprite.h"

using engine::Event;
using engine::Touch;
using engine::Vec2;

KnifeSprite::KnifeSprite() {
  bringToTop = false;
  swallowTouches = true;
}

KnifeSprite* KnifeSprite::create(const std::string& file) {
  return engine::createObjectWith<KnifeSprite>(kInitFromFile, file);
}

void KnifeSprite::setCurrentFruit(FruitSprite* fruit) {
  if (fruit) fruit->registKnife(this);
  currentFruit = fruit;
}

Vec2 KnifeSprite::getShadow(Vec2 v, Vec2 direction) {
  const float squared = direction.x * direction.x + direction.y * direction.y;
  if (squared == 0) return Vec2();
  return direction * ((v.x * direction.x + v.y * direction.y) / squared);
}

void KnifeSprite::moveToStartPoint(Vec2 start) {
  setEnable(false);
  runAction(engine::Sequence::create(engine::MoveTo::create(0.1f, start), engine::Call::create([this] {
                                       savePosition();
                                       setEnable(true);
                                     })));
}

float KnifeSprite::cutLength() const { return (endPoint - homePosition).length(); }

void KnifeSprite::slideTo(Vec2 p, float length, int cuts) {
  if ((endPoint - p).length() <= length && (p - homePosition).length() <= length) setPosition(p);
  // Only where the knife really stands counts: a refused move cuts nothing.
  if ((position() - homePosition).length() < length * cutSpeed || !currentFruit) return;
  engine::RefPtr<FruitSprite> fruit(currentFruit);
  for (int i = 0; i < cuts; ++i) fruit->cut(cutSpeed);
}

void KnifeSprite::onTouchMoved(Touch* touch, Event* event) {
  if (line.x == 0 && line.y == 0) return;
  slideTo(position() + getShadow(touch->getDelta(), line), cutLength(), 1);
  EventSprite::onTouchMoved(touch, event);
}

void KnifeSprite::onTouchEnded(Touch* touch, Event* event) {
  if ((position() - homePosition).length() < cutLength()) {
    onTouchCancle(touch, event);
  } else if (touchEndedInsideCallback) {
    touchEndedInsideCallback(this, tag(), touch);
  }
}
