#pragma once

#include <array>
#include <string>

#include "decoration/DecorationShared.h"
#include "decoration/PhotoPanel.h"
#include "engine/core/RefVector.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Widget.h"
#include "shell/BaseLayer.h"

namespace engine {
class Touch;
}

// The last screen's flavour tables: the catalogue's names by flavour index, its two-ingredient
// flavours with their pairs and its mixed flavours with their three names (a third "none" is
// never shown here).
extern const std::array<std::string, 30>& shareTastPath;
extern const std::array<int, 3>& shareFixTast_i;
extern const std::array<std::array<std::string, 2>, 3>& shareFixTast_s;
extern const std::array<int, 6>& shareSeveralTast_i;
extern const std::array<std::array<std::string, 3>, 6>& shareSeveralTast_s;

// The last screen: the decorated bottle with its label, lid and the decoration screen's
// stickers (borrowed, switched off), three candy balls of the flavour that jump on a touch, a
// sliding tip, and the buttons back, home, next, photo and more. Pushed over the decoration
// screen, which gets its stickers back when this screen pops.
class EatLayer : public BaseLayer {
 public:
  // Button tags.
  static constexpr int kBackTag = 0;
  static constexpr int kHomeTag = 2;
  static constexpr int kNextTag = 3;
  static constexpr int kPhotoTag = 5;
  static constexpr int kMoreTag = 7;
  static constexpr int kSaveTag = 8;
  static constexpr int kDiscardTag = 9;
  static constexpr int kLabelTag = 333;
  static constexpr int kStartOverDialog = 101;
  static constexpr float kJumpLock = 1.5f;
  // The scratch pictures of the writable folder that going back deletes.
  static constexpr std::array<const char*, 3> kScratchPictures{"eat.png", "eat1.png", "cake.png"};

  static EatLayer* create();
  ~EatLayer() override;
  bool init() override;
  void onEnter() override;
  void onEnterTransitionDidFinish() override;
  void onExit() override;
  void onKeyReleasedCallBack(engine::KeyCode code, engine::Event* event) override;
  void onNegativeClick(void* userNumber) override;
  void onPositiveClick(void* userNumber) override;

  void initUI();
  void initMenu();
  void initPhotoBg();
  void initBall();
  void touchEvent(engine::ui::Widget* sender, engine::ui::TouchPhase phase);
  bool onTouchBegan(engine::Touch* touch, engine::Event* event);
  void showPhotoBg();
  void hidePhotoBg();
  void _saveToPhoto(float dt);
  void _addFavoriteCallback(bool saved);
  void _showTip();
  virtual void showTip();

  static bool checkFix(int index);
  static bool checkSeveral(int index);

  engine::Sprite* getBottle() const { return bottleSprite; }
  engine::Sprite* getLabel() const;
  engine::Sprite* getTip() const { return tipSprite; }
  engine::ui::Widget* getRootLayout() const { return rootLayout; }
  engine::ui::Button* getNextButton() const { return nextButton; }
  const engine::RefVector<engine::Sprite>& getBalls() const { return ballSprites; }
  const PhotoPanel& getPhotoPanel() const { return photo; }
  // The stickers on show here; null when none were borrowed.
  engine::Layer* getBorrowedDecorations() const { return decorations.layer(); }
  bool isTouchArmed() const { return touchArmed; }
  float getNextButtonY() const { return nextButtonY; }

 private:
  void takePhoto();
  void goBack();
  void askToStartOver(const char* question);
  void deleteScratchPictures() const;

  engine::Sprite* tipSprite = nullptr;        // not owned: in the UI layer
  engine::ui::Widget* rootLayout = nullptr;   // not owned: in the UI layer
  engine::ui::Button* nextButton = nullptr;   // not owned: in the layout
  engine::ui::Button* photoButton = nullptr;  // not owned: in the layout
  engine::ui::Button* moreButton = nullptr;   // not owned: in the layout
  engine::Sprite* bottleSprite = nullptr;     // not owned: in the content layer
  bool touchArmed = true;
  engine::RefVector<engine::Sprite> ballSprites;
  float nextButtonY = 0;
  PhotoPanel photo;            // the panel, its box and the last capture
  DecorationLoan decorations;  // the decoration screen's stickers while this screen shows them
};
