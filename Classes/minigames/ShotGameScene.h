#pragma once

#include <functional>
#include <vector>

#include "engine/core/RefVector.h"
#include "engine/input/Events.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Widget.h"

namespace engine::ui {
class Button;
}

// The shooting game: candies drift about in waves; the player drags the sight onto one, which
// locks it, and taps the locked sight to fire the warhead from the bottom centre. Twelve hits
// win. The first game ever starts with one guided shot that does not count.
class ShotGameScene : public engine::Layer {
 public:
  static constexpr int kPauseTag = 200;
  static constexpr int kBackTag = 300;
  // A candy's user value while it is pinned: it does not drift and only it can be hit.
  static constexpr int kPinned = 1201;
  static constexpr int kDriftActionTag = 1101;
  static constexpr int kEntranceActionTag = 1102;
  static constexpr int kLockTimeoutTag = 1301;
  static constexpr int kHitsToWin = 12;
  static constexpr int kLargestWave = 10;
  static constexpr float kWarheadSpeed = 900.f;
  static constexpr float kLockSeconds = 5.5f;
  // Shortest drift move, however short the drift interval has become.
  static constexpr float kShortestDriftSeconds = 0.1f;

  static engine::Scene* scene();
  static ShotGameScene* create();
  ~ShotGameScene() override;
  bool init() override;
  void onEnter() override;
  void onEnterTransitionDidFinish() override;
  void onExit() override;
  void update(float dt) override;

  void initUI();
  void touchEvent(engine::ui::Widget* sender, engine::ui::TouchPhase phase);
  void showLayout();
  void readyShow();
  void goShow();
  void initDizzyPos();
  void makeDizzySp(int count);
  void startAction(float dt);
  void addImgShow();
  void smileVoice(float dt);

  // The player's side: sight, lock, warhead, hits and the tutorial hints.
  void initSightSp();
  void initWarheadSp();
  bool onSightTouchBegan(engine::Touch* touch, engine::Event* event);
  void onSightTouchMoved(engine::Touch* touch, engine::Event* event);
  void warheadRun();
  void checkCollision();
  void showHandTitle(float dt);
  void checkTouchTwoMius(float dt);
  void showHand1();

  // Read by tests.
  engine::Sprite* getSight() const { return sightSp; }
  engine::Sprite* getWarhead() const { return warheadSp; }
  engine::Sprite* getHand() const { return handSp; }
  const engine::RefVector<engine::Sprite>& getCandies() const { return dizzySps; }
  const engine::RefVector<engine::ui::ImageView>& getProgressIcons() const { return progressIcons; }
  engine::ui::Widget* getLayout() const { return gameLayout; }
  engine::ui::Widget* getProgressBar() const { return progressBar; }
  bool hasSightListener() const { return sightListener != nullptr; }
  bool isLockedOn() const { return isLocked; }
  bool isWarheadFlying() const { return isShooting; }
  bool isTutorialPending() const { return isTutorial; }
  bool canAimNow() const { return canAim; }
  int getWaveSize() const { return waveSize; }
  float getDriftInterval() const { return driftInterval; }
  int getShotCount() const { return shotCount; }
  engine::Size getVisibleSize() const { return visibleSize; }

 private:
  void startFirstWave();
  void recolorIntroCandies();
  void dropIntroCandies();
  void startShooting();
  void lockOn(engine::Sprite* candy);
  void releaseSightLock(engine::Sprite* candy);
  void reloadWarhead();
  void reloadAfterHit();
  void hideHitCandy(engine::Node* candy);
  void hit(engine::Sprite* candy);
  void takeNextWarhead();
  void playHandDemo();
  void removeHand();
  void removeSightListener();
  void showCaption(const char* picture, const char* sound, float stay, std::function<void()> then);
  void showWinPopUp();
  void showPausePopUp();
  void replayShotGame();
  void leaveWithReward();
  void restartShotGame();
  void resumeShotGame();
  void reenableGameLayout();

  engine::Size visibleSize;
  engine::Sprite* sightSp = nullptr;               // not owned: the layer's child
  engine::TouchListener* sightListener = nullptr;  // the dispatcher holds it while registered
  engine::Sprite* warheadSp = nullptr;             // not owned: the layer's child
  bool isShooting = false;
  int waveSize = 5;
  float driftInterval = 6.0f;
  engine::RefVector<engine::Sprite> dizzySps;
  std::vector<engine::Vec2> dizzyPos;
  bool isLocked = false;
  int shotCount = 0;
  engine::ui::Widget* gameLayout = nullptr;   // not owned: the layer's child
  engine::ui::Button* pauseButton = nullptr;  // not owned: the layout's
  engine::ui::Widget* progressBar = nullptr;  // not owned: the layout's
  engine::RefVector<engine::ui::ImageView> progressIcons;
  engine::Sprite* handSp = nullptr;  // not owned: the layer's child
  bool isTutorial = true;
  bool canAim = true;
  engine::Sprite* introCandyA = nullptr;  // not owned: the layer's child
  engine::Sprite* introCandyB = nullptr;  // not owned: the layer's child
  engine::Node* pausePopUp = nullptr;     // not owned: the layer's child
};
