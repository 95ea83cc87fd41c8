#pragma once

#include <string>

#include "engine/core/RefVector.h"
#include "engine/input/Events.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Widget.h"
#include "shell/GameBaseScene.h"
#include "widgets/ToolSprite.h"

class FruitSprite;
class KnifeSprite;
namespace engine {
class Scene;
class TouchListener;
namespace ui {
class Button;
class TextAtlas;
}  // namespace ui
}  // namespace engine

// The dough step: the cooked dough is rubbed flat on the board, cut into five pieces with the
// knife, each piece is dragged back onto the board and rubbed into a ball that flies into the
// glass, and the full glass earns a coin before the machine choice.
class MakeBatterScene : public GameBaseScene, public ToolSpriteDelegate {
 public:
  // Tags: the knife; a piece on the board is its piece tag (0 to 4) plus this.
  static constexpr int kKnifeTag = 100;
  static constexpr int kBoardPieceTagBase = 200;
  // Marks a piece that has become a ball.
  static constexpr int kBallMark = 2;

  // A scene with a physics world (gravity (0, -1000)) holding one dough layer.
  static engine::Scene* createScene();
  static MakeBatterScene* create();
  ~MakeBatterScene() override;

  bool init() override;
  void onEnter() override;
  void onEnterTransitionDidFinish() override;
  void onExit() override;

  virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
  virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
  // Lifting the finger stops the squash and lets the rolling sound play again at once.
  virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);

  void nextStep() override;
  void onTouchDown(ToolSprite* tool, engine::Touch* touch) override;
  void onTouchMove(ToolSprite* tool, engine::Touch* touch) override {}
  void onTouchUp(ToolSprite* tool, engine::Touch* touch) override;
  void onTouchMoveInRect(ToolSprite* tool, engine::Touch* touch, const engine::Rect& rect,
                         int index) override;

  void initUI();
  void touchEvent(engine::ui::Widget* sender, engine::ui::TouchPhase phase);
  // Position of the flavour in mixNum, or -1.
  static int checkTasteMixNum(int index);
  void showTap();
  void hideTap();
  void showHand();
  void showHand1();
  void showKnife();
  void showBatter();
  void showGlass(FruitSprite* dough);
  void showCut();
  void addToGlass(float elapsed);
  void glassOverAction();
  void addCoin();

  // What tests look at.
  engine::Sprite* getBackground() const { return m_bgSprite; }
  engine::Sprite* getBoard() const { return m_board; }
  engine::Sprite* getDough() const { return m_dough; }
  engine::Sprite* getGlass() const { return m_glass; }
  KnifeSprite* getKnife() const { return m_knife; }
  FruitSprite* getCutDough() const { return m_cutDough; }
  engine::Sprite* getHand() const { return m_hand; }
  engine::Sprite* getTitle() const { return m_title; }
  engine::ui::Button* getNextButton() const { return m_nextButton; }
  const engine::RefVector<ToolSprite>& getPieces() const { return m_pieces; }
  const engine::RefVector<engine::Sprite>& getBalls() const { return m_balls; }
  const std::string& getTastePath() const { return m_tastePath; }
  int getMoveCount() const { return m_moveCount; }
  int getPieceTag() const { return m_pieceTag; }
  int getBallCount() const { return m_ballCount; }
  bool isTouchEnabled() const { return m_touchEnabled; }
  bool isWholeDough() const { return m_wholeDough; }
  // The 120 x 100 zone around the board where a piece is put and rubbed, in world space.
  engine::Rect boardZone() const;

  // Set until the first piece is put on the board in this run of the program.
  static bool firstPieceHint;

 private:
  // World position of a point of the background picture.
  engine::Vec2 world(engine::Vec2 backgroundPoint) const;
  void startSquash(engine::Node* node);
  void playRollingSound();
  void endOfRolling();
  void onCutEnd(FruitSprite* dough);
  void ballLanded(engine::Sprite* ball);
  void freezeGlass();
  void payCoin(engine::Node* coinButton);

  engine::Sprite* m_bgSprite = nullptr;
  engine::ui::Widget* m_layout = nullptr;
  engine::ui::Button* m_nextButton = nullptr;
  engine::ui::TextAtlas* m_coinLabel = nullptr;
  engine::Sprite* m_board = nullptr;
  engine::Sprite* m_dough = nullptr;
  engine::Sprite* m_glass = nullptr;
  KnifeSprite* m_knife = nullptr;
  int m_tasteCount = 0;
  std::string m_tastePath;
  int m_moveCount = 0;
  int m_pieceTag = 0;
  bool m_touchEnabled = true;
  int m_ballCount = 0;
  bool m_rollSoundReady = true;
  bool m_rollSoundTimerIdle = true;
  bool m_wholeDough = true;
  bool m_squashReady = true;
  engine::Vec2 m_savedPosition;
  engine::RefVector<ToolSprite> m_pieces;
  engine::RefVector<engine::Sprite> m_balls;
  engine::Sprite* m_hand = nullptr;
  engine::Sprite* m_title = nullptr;
  FruitSprite* m_cutDough = nullptr;
  engine::TouchListener* m_touchListener = nullptr;
};
