#pragma once

#include "engine/render/menu/MenuItem.h"
#include "engine/scene/Sprite.h"

namespace engine {

// A menu item showing one of up to three sprites, which become its children at (0, 0) with
// anchor (0, 0). Exactly one shows: the disabled one while disabled, the selected one while
// selected, otherwise the normal one. The item's content size is the normal sprite's.
class SpriteMenuItem : public MenuItem {
 public:
  static SpriteMenuItem* create(Sprite* normal, Sprite* selected = nullptr, Sprite* disabled = nullptr,
                                Callback callback = nullptr);
  static SpriteMenuItem* create(Sprite* normal, Sprite* selected, Callback callback);
  bool initWithSprites(Sprite* normal, Sprite* selected, Sprite* disabled, Callback callback);

  // A sprite that already has a parent is refused with an Error, leaving that state empty.
  void setNormalImage(Sprite* sprite);
  void setSelectedImage(Sprite* sprite);
  void setDisabledImage(Sprite* sprite);
  Sprite* normalImage() const { return normal_; }
  Sprite* selectedImage() const { return selected_; }
  Sprite* disabledImage() const { return disabled_; }

  void setEnabled(bool enabled) override;
  void select() override;
  void unselect() override;

 private:
  // Replaces the picture of one state; returns the sprite kept (null when refused).
  Sprite* replaceImage(Sprite* current, Sprite* sprite);
  void showCurrentImage();

  // Children of this item, so the tree holds them.
  Sprite* normal_ = nullptr;
  Sprite* selected_ = nullptr;
  Sprite* disabled_ = nullptr;
};

}  // namespace engine
