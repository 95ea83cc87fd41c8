#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/input/Events.h"
#include "engine/scene/Sprite.h"

// A decoration sticker: a material picture inside a control frame with a close button at the
// top-left corner and a scale-and-rotate handle at the bottom-right. While the frame shows the
// player drags the sticker, turns and sizes it by the handle, or deletes it; the frame hides
// itself one second after the last touch and comes back at the next.
class FillMaterialModel : public engine::Sprite {
 public:
  static constexpr float kMinScale = 0.5f;
  static constexpr float kMaxScale = 1.5f;
  // Half the diagonal of the 200-point frame: a finger on the handle corner keeps the size.
  static constexpr float kHandleReach = 141.42f;
  // How far outside the frame a touch still takes the sticker.
  static constexpr float kTouchMargin = 27.f;
  // Raised this much in its parent while touched.
  static constexpr int kTouchedRaise = 50;

  enum TouchMode { kNone = 0, kMove = 1, kScaleRotate = 2 };

  // Null when the frame picture cannot be loaded.
  static FillMaterialModel* create(const char* materialPath);
  ~FillMaterialModel() override;
  using engine::Sprite::init;
  virtual bool init(const char* materialPath);

  virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
  virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
  virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);
  virtual void onTouchCancelled(engine::Touch* touch, engine::Event* event);
  virtual void updateTipsFrameStatus(float elapsed);
  void onEnter() override;
  void onExit() override;

  void setEnable(bool enable) { enabled = enable; }
  bool isEnable() const { return enabled; }
  // World rectangle the sticker's centre stays in while dragged.
  void setMoveRect(const engine::Rect& rect) { moveRect = rect; }
  const engine::Rect& getMoveRect() const { return moveRect; }
  void deleteSelf(engine::Object* sender);
  void stopTipsFrameStatus() { updateTipsFrameStatus(0); }
  void setNotDeleteSelf();

  bool isFrameShown() const { return frameShown; }
  int getTouchMode() const { return touchMode; }
  const std::string& getMaterialPath() const { return materialPath; }
  engine::Sprite* getCloseButton() const;
  engine::Sprite* getScaleHandle() const { return scaleHandle; }
  engine::Sprite* getMaterialSprite() const { return materialSprite; }

 private:
  class CloseButton;
  void showFrame();
  void clampIntoMoveRect();

  CloseButton* closeButton = nullptr;        // not owned: child
  engine::Sprite* scaleHandle = nullptr;     // not owned: child
  engine::Sprite* materialSprite = nullptr;  // not owned: child
  engine::RefPtr<engine::TouchListener> touchListener;
  int touchMode = kNone;
  float startRotation = 0;
  bool frameShown = true;
  std::string materialPath;
  bool enabled = true;
  engine::Rect moveRect;
};
