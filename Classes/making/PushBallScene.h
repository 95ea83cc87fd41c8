#pragma once

#include <array>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Widget.h"
#include "shell/GameBaseScene.h"
#include "widgets/ToolSprite.h"

class ShadeSprite;
namespace engine::ui {
class Button;
class TextAtlas;
}  // namespace engine::ui

// The ball words of the candy being made: one per ingredient, empty where there is none.
extern std::array<std::string, 3> ballStr;
// The flavour names by flavour index.
extern const std::array<std::string, 30>& pushTastPath;
// The two-ingredient flavours, whose balls all show the flavour's own name.
extern const std::array<int, 3> pushFixTast_i;

// The pouring step: the chosen machine stands open, a glass of eight balls glides over it;
// a tap tips the glass and the balls pour in through the physics world. The machine closes,
// the screen dims, and the player pays a coin and drags it into the machine's slit.
class PushBallScene : public GameBaseScene, public ToolSpriteDelegate {
 public:
  static constexpr int kNextTag = 100;
  static constexpr int kCoinButtonTag = 200;
  static constexpr int kGlassTag = 1001;
  static constexpr int kGlassFrontTag = 1002;
  static constexpr int kCoinTag = 1003;
  static constexpr int kOpenGlobeTag = 1004;
  static constexpr int kBallCount = 8;
  // Degrees the glass turns when tapped: towards the machine's middle (counter-clockwise).
  static constexpr float kTipDegrees = -125;

  static engine::Scene* createScene();
  static PushBallScene* create();
  bool init() override;
  void onEnter() override;
  void onEnterTransitionDidFinish() override;
  void onExit() override;
  void nextStep() override;

  void initUI();
  void initMac();
  void initBall();
  void pushBall();
  void touchEvent(engine::ui::Widget* sender, engine::ui::TouchPhase phase);
  void showHand1();
  void showHand2();
  void showHand();
  void showCoin();
  void coinAction() {}
  void goToNext(float);

  void onTouchDown(ToolSprite* tool, engine::Touch* touch) override;
  void onTouchMove(ToolSprite* tool, engine::Touch* touch) override {}
  void onTouchUp(ToolSprite* tool, engine::Touch* touch) override;
  void onTouchMoveInRect(ToolSprite* tool, engine::Touch* touch, const engine::Rect& rect,
                         int index) override;

  // Where the glass hovers while it waits for the tap, in scene coordinates.
  engine::Vec2 glassHoverPoint() const;
  // The machine's coin slit in scene coordinates.
  engine::Vec2 slitPoint() const;

  ToolSprite* getGlass() const { return m_glass; }
  ToolSprite* getCoin() const { return m_coin; }
  engine::Sprite* getMachine() const { return m_machine; }
  engine::Sprite* getHand() const { return m_hand; }
  engine::ui::Button* getCoinButton() const { return m_coinButton; }
  engine::ui::TextAtlas* getCoinLabel() const { return m_coinLabel; }
  const std::array<engine::Sprite*, kBallCount>& getBalls() const { return m_balls; }
  int getMacIndex() const { return m_macIndex; }

 private:
  void removeHand();
  void tipGlass();
  void glassEmptied();
  void payCoin();
  void slideCoinIn();
  // Starts the first tilt level in candy-road mode.
  void handOverToTiltLevel();

  engine::Sprite* m_bgSprite = nullptr;
  ToolSprite* m_glass = nullptr;
  ToolSprite* m_coin = nullptr;
  engine::Sprite* m_machine = nullptr;
  engine::Sprite* m_hand = nullptr;
  engine::ui::Widget* m_layout = nullptr;
  engine::ui::Button* m_nextButton = nullptr;
  engine::ui::Button* m_coinButton = nullptr;
  engine::ui::TextAtlas* m_coinLabel = nullptr;
  int m_macIndex = 0;
  engine::Vec2 m_coinHome;
  // Nodes of this screen's tree, kept for tests and the hand-over; the tree owns them.
  std::array<engine::Sprite*, kBallCount> m_balls{};
  // The coin button pays only once it has faded in after the pour.
  bool m_coinButtonShown = false;
  ShadeSprite* m_coinSlide = nullptr;
};
