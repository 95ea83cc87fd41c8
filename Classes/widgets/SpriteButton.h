#pragma once

#include <functional>

#include "engine/core/Color.h"
#include "engine/input/Events.h"
#include "engine/scene/Sprite.h"

// A picture that works as a button: its own touch listener, press feedback (a grey tint or a
// slight enlargement) and a callback when a press ends on it.
class SpriteButton : public engine::Sprite {
 public:
  using Callback = std::function<void(engine::Object* sender)>;
  static constexpr engine::Rgb8 kPressedGrey{166, 166, 166};
  static constexpr float kPressedScale = 1.1f;

  // Null when the picture cannot be loaded.
  static SpriteButton* create(const char* picture, Callback callback, bool swallowTouches, bool tintOnPress);
  // The same button on a texture already in memory; null for a null texture.
  static SpriteButton* createWithTexture(engine::Texture* texture, Callback callback, bool swallowTouches,
                                         bool tintOnPress);
  ~SpriteButton() override;

  using engine::Sprite::init;
  virtual bool init(const char* picture, Callback callback, bool swallowTouches, bool tintOnPress);
  bool initWithTexture(engine::Texture* texture, Callback callback, bool swallowTouches, bool tintOnPress);

  // Acts on the next press; a press under way runs to its end.
  void setEnable(bool enable) { enabled = enable; }
  bool isEnable() const { return enabled; }
  engine::Vec2 getPressPoint() const { return pressPoint; }

  void onExit() override;

 private:
  bool initButton(Callback callback, bool swallowTouches, bool tintOnPress);
  bool isInside(const engine::Touch* touch) const;
  bool isShownWhole() const;
  void showPressed();
  // Puts back the scale and colour the owner gave the button before the press.
  void clearPressed();

  bool onBtnTouchBegan(engine::Touch* touch, engine::Event* event);
  void onBtnTouchMove(engine::Touch* touch, engine::Event* event);
  void onBtnTouchEnd(engine::Touch* touch, engine::Event* event);
  void onBtnTouchCancel(engine::Touch* touch, engine::Event* event);

  Callback callback;
  engine::TouchListener* touchListener = nullptr;  // retained; registered for this button
  engine::Vec2 pressPoint;
  bool tintOnPress = true;
  bool enabled = true;
  bool feedbackShown = false;
  float ownScaleX = 1.f;
  float ownScaleY = 1.f;
  engine::Rgb8 ownColor;
};
