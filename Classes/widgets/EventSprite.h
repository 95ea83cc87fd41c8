#pragma once

#include <functional>
#include <string>

#include "engine/input/Events.h"
#include "engine/scene/Sprite.h"

namespace engine {
class TouchListener;
}

// Optional hit shape of an EventSprite; the base shape contains every point.
class VornPolygon : public engine::Object {
 public:
  ~VornPolygon() override = default;
  virtual bool isContainPoint(engine::Vec2 point) { return true; }
};

// Action tag of a MoveSprite's fly-home.
extern int moveBackActionTag;

// A sprite with its own one-by-one touch listener that reports touches to stored functions.
class EventSprite : public engine::Sprite {
 public:
  using Filter = std::function<bool(EventSprite*, int, engine::Touch*)>;
  using Callback = std::function<void(EventSprite*, int, engine::Touch*)>;

  static EventSprite* create(const std::string& file);
  static EventSprite* createWithTex(engine::Texture* texture);
  static EventSprite* createWithSpriteFrame(engine::SpriteFrame* frame);
  static EventSprite* createWithNoCache(const std::string& file);
  ~EventSprite() override;

  bool initWithNoCache(const std::string& file);
  // Initialisers that refuse a picture, texture or frame the sprite cannot show.
  bool initWithUsableFile(const std::string& file);
  bool initWithUsableTexture(engine::Texture* texture);
  bool initWithUsableFrame(engine::SpriteFrame* frame);

  virtual void setEnable(bool enabled);
  bool isEnable() const;
  void setSwallowTouches(bool swallow);
  void setLockMove(bool lock) { lockMove = lock; }
  void setTouchProtity(int priority);
  void reAddListner();
  void removeListener();
  virtual bool isRequsetMove() { return false; }
  virtual void savePosition() {}
  virtual VornPolygon* getPolygon() const { return polygon; }
  virtual void setPolygon(VornPolygon* shape);
  virtual bool isContain(engine::Touch* touch);
  virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
  virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
  virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);
  virtual void onTouchCancle(engine::Touch* touch, engine::Event* event);
  virtual engine::TouchListener* createListner();

  void onEnterTransitionDidFinish() override;
  void onExitTransitionDidStart() override;

  Filter touchBeganFilter;
  Callback touchMovedCallback;
  Callback touchEndedInsideCallback;
  Callback touchEndedOutsideCallback;

 protected:
  // The sprite and every ancestor are visible.
  bool isShownOnScreen() const;

  VornPolygon* polygon = nullptr;
  engine::TouchListener* listener = nullptr;
  bool swallowTouches = false;
  bool enabled = true;
  bool lockMove = false;
};

enum MoveSpriteType { kMoveEndInRect = 0, kMoveFree = 1, kMoveStayInRect = 2 };

// An EventSprite the finger drags, optionally held inside a limit rectangle, raised while
// held, flying home on a cancel or an invalid drop.
class MoveSprite : public EventSprite {
 public:
  static MoveSprite* create(const std::string& file);
  static MoveSprite* createWithNoCache(const std::string& file);

  virtual void setRect(engine::Rect rect) { limitRect = rect; }
  engine::Rect getRect() const { return limitRect; }
  void setMoveType(MoveSpriteType type) { moveType = type; }
  void setTargetAnPoint(engine::Vec2 anchor) { targetAnchor = anchor; }
  void setBrintToTop(bool on) { bringToTop = on; }
  engine::Vec2 getTargetPoint() const;
  engine::Vec2 getTargetPoint(engine::Vec2 position) const;
  void setPositionWithTarget(engine::Vec2 worldPoint);
  virtual bool isInLimitRect();
  void moveBack();
  virtual void backEnd();
  bool isTouchable() const { return touchable; }

  bool isRequsetMove() override { return !lockMove; }
  void savePosition() override { homePosition = position(); }
  bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
  void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
  void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
  void onTouchCancle(engine::Touch* touch, engine::Event* event) override;

  engine::Vec2 homePosition;
  engine::Vec2 lastTouchPoint;
  engine::Rect limitRect;
  MoveSpriteType moveType = kMoveFree;
  engine::Vec2 targetAnchor{0.5f, 0.5f};
  bool bringToTop = true;
  int savedZOrder = 0;
  bool firstTouch = true;
  bool touchable = true;
};

// The sprite's file, texture and frame initialisers, picked out of their overloads.
constexpr bool (engine::Sprite::*kInitFromFile)(const std::string&) = &engine::Sprite::initFromFile;
constexpr bool (engine::Sprite::*kInitFromTexture)(engine::Texture*) = &engine::Sprite::initFromTexture;
constexpr bool (engine::Sprite::*kInitFromFrame)(engine::SpriteFrame*) = &engine::Sprite::initFromFrame;
