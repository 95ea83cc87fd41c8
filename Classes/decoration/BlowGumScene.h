#pragma once

#include <array>
#include <string>

#include "decoration/PhotoPanel.h"
#include "engine/core/RefVector.h"
#include "engine/render/particle/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "shell/GameBaseScene.h"
#include "widgets/ToolSprite.h"

// The chosen flavour's ingredient names as the bubble step serves them; the ball pictures are
// named after them.
extern std::array<std::string, 3> wexOlt_waste;

// The bubble step: a candy ball drops beside a mouth, 24 taps chew it, then holding the mouth
// blows a bubble. 40 blow ticks finish the step (the next button shows); at 60 the bubble
// bursts and an eat-again button serves a fresh ball. The photo button takes a picture of the
// step for the album.
class BlowGumScene : public GameBaseScene, public ToolSpriteDelegate {
 public:
  static constexpr int kNextTag = 100;
  static constexpr int kPhotoTag = 200;
  static constexpr int kEatAgainTag = 300;
  static constexpr int kSaveTag = 0;
  static constexpr int kDiscardTag = 1;
  static constexpr int kChewsPerBall = 24;
  static constexpr int kDoneTick = 40;
  static constexpr int kBurstTick = 60;
  static constexpr float kBlowInterval = 0.05f;

  static engine::Scene* createScene();
  static BlowGumScene* create();
  bool init() override;
  void onEnter() override;
  void onEnterTransitionDidFinish() override;
  void onExit() override;
  void nextStep() override;

  void onTouchDown(ToolSprite* tool, engine::Touch* touch) override;
  void onTouchUp(ToolSprite* tool, engine::Touch* touch) override;
  void touchEvent(engine::ui::Widget* sender, engine::ui::TouchPhase phase);

  void initUI();
  void blowGum(float dt);
  void showBall();
  void wexOltBome();
  void showEatAgain();
  void addImgShow();
  void showHand();
  void shoeTip();
  void hideTip();
  void shoeHoldTip();
  void hideHoldTip();

  void initPhotoBg();
  void showPhotoBg();
  void hidePhotoBg();
  void _saveToPhoto(float dt);
  void _addFavoriteCallback(bool saved);

  ToolSprite* getMouth() const { return mouthTool; }
  engine::Sprite* getBall() const { return ballSprite; }
  int getChewCount() const { return chewCount; }
  int getBlowCount() const { return blowCount; }
  int getTasteCount() const { return tasteCount; }
  int getBallTaste() const { return ballTaste; }
  bool isChewDone() const { return chewDone; }
  const engine::RefVector<engine::ui::ImageView>& getProgressIcons() const { return progressIcons; }
  engine::ui::Button* getNextButton() const { return nextButton; }
  engine::ui::Button* getEatAgainButton() const { return eatAgainButton; }
  engine::ParticleSystem* getWindEffect() const { return windEffect; }
  engine::Sprite* getHandHint() const { return handHint; }
  engine::Sprite* getChewTip() const { return chewTip; }
  engine::Sprite* getHoldTip() const { return holdTip; }
  const PhotoPanel& getPhotoPanel() const { return photo; }

 private:
  void takePhoto();
  void onBubbleBurst();
  void serveNewBall();
  void pulseEatAgainButton();
  void stopBlowing();
  // The picture of the current ball at a chew or burst stage.
  std::string ballPicture(int stage) const;
  engine::Sprite* dropTip(const char* picture);
  void raiseTip(engine::Sprite*& tip);

  engine::Sprite* bgSprite = nullptr;    // not owned: in the background layer
  ToolSprite* mouthTool = nullptr;       // not owned: in the content layer
  engine::Sprite* ballSprite = nullptr;  // not owned: in the content layer
  int chewCount = 0;
  int tasteCount = 0;
  int ballTaste = 0;
  int blowCount = 0;
  bool chewDone = false;
  engine::RefVector<engine::ui::ImageView> progressIcons;
  engine::ui::Widget* rootLayout = nullptr;      // not owned: in the UI layer
  engine::ui::Button* nextButton = nullptr;      // not owned: in the layout
  engine::ui::Button* photoButton = nullptr;     // not owned: in the layout
  engine::ui::Button* eatAgainButton = nullptr;  // not owned: in the UI layer
  PhotoPanel photo;                              // the panel, its box and the last capture
  engine::ParticleSystem* windEffect = nullptr;  // not owned: on the mouth
  engine::Sprite* handHint = nullptr;            // not owned: in the content layer
  engine::Sprite* chewTip = nullptr;             // not owned: in the content layer
  engine::Sprite* holdTip = nullptr;             // not owned: in the content layer
};
