#pragma once

#include "engine/core/RefVector.h"
#include "engine/ui/Widget.h"
#include "shell/BaseLayer.h"
#include "widgets/ToolSprite.h"

namespace engine {
class Sprite;
namespace ui {
class Button;
}
}  // namespace engine

// The home screen: background, the candy-machine pedestal, the logo, play, more games,
// rate us and the mini-game button; the back key asks whether to quit.
class HomeLayer : public BaseLayer, public ToolSpriteDelegate {
 public:
  static HomeLayer* create();
  ~HomeLayer() override;
  bool init() override;
  void initUI();

  void touchEvent(engine::ui::Widget* sender, engine::ui::TouchPhase phase);
  void onKeyReleasedCallBack(engine::KeyCode code, engine::Event* event) override;
  void onNegativeClick(void* userNumber) override;
  void onPositiveClick(void* userNumber) override;
  void showAdsLaod(engine::CustomEvent* event) override;
  void closeAdsLaod(engine::CustomEvent* event) override;
  void onTouchDown(ToolSprite* tool, engine::Touch* touch) override;
  void showBear() {}
  void onBtnCallBack(engine::Object* sender) {}

  void onEnter() override;
  void onEnterTransitionDidFinish() override;
  void onExit() override;

  // The intro chain and the idle loops.
  void MaterialComing1(float dt);
  void MaterialComing2();
  void MaterialComing3();
  // Ball 9 has landed: the second ball rises to burst.
  void ballLanded();
  void ballBomb(engine::Sprite* ball);
  void closeLid();
  void ShowLogo();
  void ShowUIPlay();
  void ballAction(float dt);

  engine::ui::Widget* homeLayout() const { return m_pHomeLayout; }
  engine::ui::Button* playButton() const { return m_pPlayButton; }
  engine::ui::Button* moreButton() const { return m_pMoreButton; }
  engine::ui::Button* rateButton() const { return m_pRateButton; }
  engine::ui::Button* miniGameButton() const { return m_pMiniGameButton; }
  ToolSprite* logo() const { return m_pLogo; }
  engine::Sprite* pedestal() const { return m_pPedestal; }
  engine::Sprite* lidCover() const { return m_pLidCover; }
  const engine::RefVector<engine::Sprite>& machineBalls() const { return m_machineBalls; }

  enum ButtonTag {
    kPlay = 0,
    kFavorite = 1,
    kSetting = 3,
    kPrivacy = 4,
    kMore = 5,
    kMiniGame = 6,
    kRate = 7
  };

 private:
  engine::ui::Widget* m_pHomeLayout = nullptr;
  engine::ui::Button* m_pPlayButton = nullptr;
  engine::ui::Button* m_pMoreButton = nullptr;
  engine::ui::Button* m_pRateButton = nullptr;
  engine::ui::Button* m_pMiniGameButton = nullptr;
  ToolSprite* m_pLogo = nullptr;
  engine::Sprite* m_pBackground = nullptr;
  engine::Sprite* m_pPedestal = nullptr;
  engine::Sprite* m_pLidCover = nullptr;
  engine::RefVector<engine::Sprite> m_machineBalls;
};

// Ball positions of the machine and of the mini-game button's decoration balls.
extern const engine::Vec2 ballPos[12];
extern const engine::Vec2 miniGameBallPos[5];
