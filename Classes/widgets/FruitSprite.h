#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/RefVector.h"
#include "widgets/EventSprite.h"

class KnifeSprite;

// Stacking order of a food's pieces: 1 earlier pieces on top, 0 later pieces on top.
using FruitZorder = int;

// Food that is laid out on a board and cut along segments by a bound knife. This holds the
// part the dough step uses: binding the knife, walking it from cut to cut, and the report at
// the end; the board drop and the piece slides of the fruit cutting belong with that step.
class FruitSprite : public MoveSprite {
 public:
  static FruitSprite* create(const std::vector<std::string>& pictures);
  FruitSprite();

  virtual bool initWithPictures(const std::vector<std::string>& pictures);
  virtual void cut(float speed) {}
  virtual FruitZorder getFruitZorder() const { return fruitZorder; }
  virtual void setFruitZorder(FruitZorder order) { fruitZorder = order; }
  // Puts the bound knife at the current cut and starts that cut's arrow hint.
  virtual void moveToStartPos();

  void setOnBoardVec(engine::Vec2 point) { boardPosition = point; }
  void setCutPos(const std::vector<std::vector<engine::Vec2>>& segments) { cutSegments = segments; }
  void registKnife(KnifeSprite* knife);
  void unRegistKnife();
  void hideVector();
  bool isFinished() const { return finished; }
  int getCutIndex() const { return cutIndex; }
  const engine::RefVector<engine::Sprite>& getPieces() const { return pieces; }

  // While set, no unfinished food can be picked up.
  static bool lockDrag;

  std::function<void(FruitSprite*)> cutEndCallback;
  std::function<void(FruitSprite*)> cutStepCallback;

 protected:
  // The segment's point in world coordinates.
  engine::Vec2 world(engine::Vec2 local) const { return toWorld(local); }
  // Builds the guide of every cut on the food and its arrow beside it.
  void addGuidesAndArrows();
  void removeFirstGuideAndArrow();
  void finish();

  FruitZorder fruitZorder = 1;
  bool finished = false;
  std::vector<std::string> pictureNames;
  engine::RefVector<engine::Sprite> pieces;
  std::vector<engine::Sprite*> guides;
  std::vector<engine::Sprite*> arrows;
  engine::Vec2 boardPosition;
  std::vector<std::vector<engine::Vec2>> cutSegments;
  KnifeSprite* knife = nullptr;
  int cutIndex = 0;
  float cutSpeed = 1.0f;
};

// The dough variant: its drop is always valid and lays the slab out where it stands; each cut
// swaps the slab to the next piece picture.
class SalaSprite : public FruitSprite {
 public:
  static SalaSprite* create(const std::vector<std::string>& pictures);

  bool isInLimitRect() override { return true; }
  // Also run directly by the dough step with no touch at all: no touch is read here.
  void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
  void cut(float speed) override;
};
