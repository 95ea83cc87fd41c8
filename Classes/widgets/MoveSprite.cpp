/*
 * Lets a finger drag a sprite and flies it home when the touch is cancelled or ends outside the
 * limit rectangle. A touch runs from onTouchBegan() through onTouchMoved() to onTouchEnded(),
 * which may turn into onTouchCancle() and so moveBack() and backEnd(). The limit is tested at the
 * target anchor's point, not at the sprite's position.
 */
#include "engine/actions/Actions.h"
#include "widgets/EventSprite.h"

using engine::Event;
using engine::Touch;
using engine::Vec2;

MoveSprite* MoveSprite::create(const std::string& file) {
  return engine::createObjectWith<MoveSprite>(&MoveSprite::initWithUsableFile, file);
}

MoveSprite* MoveSprite::createWithNoCache(const std::string& file) {
  return engine::createObjectWith<MoveSprite>(&MoveSprite::initWithNoCache, file);
}

Vec2 MoveSprite::getTargetPoint() const {
  return toWorld(Vec2(contentSize().width * targetAnchor.x, contentSize().height * targetAnchor.y));
}

Vec2 MoveSprite::getTargetPoint(Vec2 at) const {
  // With anchor x 0.5, target anchor x 0 and width 100 the shift is 50, so the target point lies
  // 50 left of `at`. Scale and rotation don't enter into it.
  const Vec2 shift((anchor().x - targetAnchor.x) * contentSize().width,
                   (anchor().y - targetAnchor.y) * contentSize().height);
  const Vec2 local = at - shift;
  return parent() ? parent()->toWorld(local) : local;
}

void MoveSprite::setPositionWithTarget(Vec2 worldPoint) {
  const Vec2 shift((anchor().x - targetAnchor.x) * contentSize().width,
                   (anchor().y - targetAnchor.y) * contentSize().height);
  const Vec2 local = parent() ? parent()->toLocal(worldPoint) : worldPoint;
  setPosition(local + shift);
}

bool MoveSprite::isInLimitRect() { return limitRect.contains(getTargetPoint()); }

bool MoveSprite::onTouchBegan(Touch* touch, Event* event) {
  if (!touchable || !EventSprite::onTouchBegan(touch, event)) return false;
  // Starting from the position, not the finger, makes the first move land the position on the
  // finger (position + p - position = p). From then on the two stay equal during the drag, so a
  // refused move can be undone by going back to lastTouchPoint.
  lastTouchPoint = position();
  if (bringToTop && parent()) {
    // The order is saved only once: a later touch could find the sprite still raised to 500 and
    // take that for its own order.
    if (firstTouch) {
      savedZOrder = localZ();
      firstTouch = false;
    }
    parent()->reorderChild(this, 500);
  }
  return true;
}

void MoveSprite::onTouchMoved(Touch* touch, Event* event) {
  if (lockMove) return;
  const Vec2 p = parent() ? parent()->toLocal(touch->getLocation()) : touch->getLocation();
  setPosition(position() + p - lastTouchPoint);
  if (moveType == kMoveStayInRect && !isInLimitRect()) {
    setPosition(lastTouchPoint);
    return;
  }
  lastTouchPoint = p;
  EventSprite::onTouchMoved(touch, event);
}

void MoveSprite::onTouchEnded(Touch* touch, Event* event) {
  if (moveType == kMoveEndInRect && !isInLimitRect()) {
    onTouchCancle(touch, event);
    return;
  }
  EventSprite::onTouchEnded(touch, event);
}

void MoveSprite::onTouchCancle(Touch* touch, Event* event) {
  moveBack();
  EventSprite::onTouchCancle(touch, event);
}

void MoveSprite::moveBack() {
  stopActionByTag(moveBackActionTag);
  // Touches are refused during the flight, and backEnd() must run at its end to accept them again
  // and restore the z order.
  engine::Action* flyHome = engine::Sequence::create(engine::Call::create([this] { touchable = false; }),
                                                     engine::MoveTo::create(0.2f, homePosition),
                                                     engine::Call::create([this] { backEnd(); }));
  flyHome->setTag(moveBackActionTag);
  runAction(flyHome);
}

void MoveSprite::backEnd() {
  if (bringToTop && parent()) parent()->reorderChild(this, savedZOrder);
  touchable = true;
}
