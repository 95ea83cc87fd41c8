#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/RefVector.h"
#include "widgets/EventSprite.h"
#include "widgets/FruitZorder.h"

class KnifeSprite;

// A food the player drags onto a board and cuts with a bound knife along cut segments. Its
// first picture is the whole food, the others its pieces, left to right.
class FruitSprite : public MoveSprite {
 public:
  using FruitCallback = std::function<void(FruitSprite*)>;
  using Segment = std::vector<engine::Vec2>;

  // Only one unfinished food can be held or lie on the board at a time.
  static bool lockDrag;

  // Null for an empty list or a first picture that cannot be loaded.
  static FruitSprite* create(const std::vector<std::string>& pictures);
  FruitSprite();

  void setOnBoardVec(engine::Vec2 designPoint) { boardPosition = designPoint; }
  void setCutPos(const std::vector<Segment>& segments) { cutSegments = segments; }
  void registKnife(KnifeSprite* knife);
  void unRegistKnife();
  void hideVector();

  virtual void cut(float speed);
  virtual FruitZorder getFruitZorder() const { return fruitZorder; }
  virtual void setFruitZorder(FruitZorder order) { fruitZorder = order; }
  virtual void moveToStartPos();

  void backEnd() override;
  bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
  void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

  bool isFinished() const { return finished; }
  int getCutIndex() const { return cutIndex; }
  KnifeSprite* getKnife() const { return knife; }
  const engine::RefVector<engine::Sprite>& getPieces() const { return pieces; }
  const std::vector<engine::Sprite*>& getGuides() const { return guides; }
  const std::vector<engine::Sprite*>& getArrows() const { return arrows; }
  const std::vector<Segment>& getCutSegments() const { return cutSegments; }

  FruitCallback cutEndCallback;
  FruitCallback cutStepCallback;

 protected:
  bool initWithPictures(const std::vector<std::string>& pictures);
  // Lays the pieces, guides and arrows out; `atBoard` moves the food to its board place.
  void buildPieces(bool atBoard);
  void removeFirstHint();
  // After a piece's move: the last cut finishes the food, any other brings the next cut.
  void stepDone();
  void finish();

  FruitZorder fruitZorder = kEarlierPiecesOnTop;
  bool finished = false;
  std::vector<std::string> pictureNames;
  engine::RefVector<engine::Sprite> pieces;
  std::vector<engine::Sprite*> guides;  // not owned: children of the food
  std::vector<engine::Sprite*> arrows;  // not owned: children of the food's parent
  engine::Vec2 boardPosition;
  std::vector<Segment> cutSegments;
  KnifeSprite* knife = nullptr;  // not owned
  int cutIndex = 0;
  float cutSpeed = 1.0f;
};
