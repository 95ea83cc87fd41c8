#pragma once

#include <string>

#include "widgets/EventSprite.h"

class FruitSprite;

// A knife that slides only along the current cut, from its home towards the cut's end, and
// cuts its food once it has travelled `cutSpeed` of the cut's length.
class KnifeSprite : public MoveSprite {
 public:
  static KnifeSprite* create(const std::string& file);
  KnifeSprite();

  virtual void setEndVec(engine::Vec2 end) { endPoint = end; }
  virtual void setLine(engine::Vec2 direction) { line = direction; }
  virtual void setCutSpeed(float speed) { cutSpeed = speed; }
  // Moves to the cut's start in 0.1 s with touches off, then makes it the new home.
  virtual void moveToStartPoint(engine::Vec2 start);

  void setCurrentFruit(FruitSprite* fruit);
  FruitSprite* getCurrentFruit() const { return currentFruit; }
  float getCutSpeed() const { return cutSpeed; }
  engine::Vec2 getEndVec() const { return endPoint; }
  // The projection of v on the direction.
  static engine::Vec2 getShadow(engine::Vec2 v, engine::Vec2 direction);

  void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
  void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

 protected:
  engine::Vec2 line{1, -1};
  engine::Vec2 endPoint;
  FruitSprite* currentFruit = nullptr;
  float cutSpeed = 0.7f;
};
