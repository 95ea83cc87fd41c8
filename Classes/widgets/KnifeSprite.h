#pragma once

#include <string>

#include "widgets/EventSprite.h"

class FruitSprite;

// The knife: it slides only along the current cut line of its food, from the cut's start no
// farther than its end, and cuts once it has travelled `cutSpeed` of the cut's length.
// Its position, home and end point are in its parent's space, which lies on the world origin.
class KnifeSprite : public MoveSprite {
 public:
  static KnifeSprite* create(const std::string& file);
  KnifeSprite();

  void setCurrentFruit(FruitSprite* fruit);
  FruitSprite* getCurrentFruit() const { return currentFruit; }
  // The projection of v on the direction; zero for a zero direction.
  static engine::Vec2 getShadow(engine::Vec2 v, engine::Vec2 direction);

  virtual void setEndVec(engine::Vec2 end) { endPoint = end; }
  virtual void setLine(engine::Vec2 direction) { line = direction; }
  virtual void setCutSpeed(float fraction) { cutSpeed = fraction; }
  virtual void moveToStartPoint(engine::Vec2 start);

  void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
  void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

  engine::Vec2 getLine() const { return line; }
  engine::Vec2 getEndVec() const { return endPoint; }
  float getCutSpeed() const { return cutSpeed; }

 protected:
  // Moves to p when p stays within `length` of both the home and the end point, then cuts
  // the food once the knife really stands `cutSpeed` of the length from home.
  void slideTo(engine::Vec2 p, float length, int cuts);
  float cutLength() const;

  engine::Vec2 line{1, -1};
  engine::Vec2 endPoint;
  FruitSprite* currentFruit = nullptr;  // not owned
  float cutSpeed = 0.7f;
};
