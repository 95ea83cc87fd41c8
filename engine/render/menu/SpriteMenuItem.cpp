/*
 * Shows the state of a menu item by making one of up to three child sprites visible. The image
 * setters swap a child through replaceImage, and they and the state changes all end in
 * showCurrentImage, which chooses the visible sprite afresh from the enabled and selected flags.
 */
#include "engine/render/menu/SpriteMenuItem.h"

#include "engine/core/Log.h"

namespace engine {

SpriteMenuItem* SpriteMenuItem::create(Sprite* normal, Sprite* selected, Sprite* disabled,
                                       Callback callback) {
  return createObjectWith<SpriteMenuItem>(&SpriteMenuItem::initWithSprites, normal, selected, disabled,
                                          std::move(callback));
}

SpriteMenuItem* SpriteMenuItem::create(Sprite* normal, Sprite* selected, Callback callback) {
  return create(normal, selected, nullptr, std::move(callback));
}

bool SpriteMenuItem::initWithSprites(Sprite* normal, Sprite* selected, Sprite* disabled, Callback callback) {
  // This runs Node::init, so it comes before the setters add children.
  if (!initWithCallback(std::move(callback))) return false;
  setNormalImage(normal);
  setSelectedImage(selected);
  setDisabledImage(disabled);
  return true;
}

Sprite* SpriteMenuItem::replaceImage(Sprite* current, Sprite* sprite) {
  // A sprite already in this slot has this item as its parent, so the check below would refuse it
  // and drop the picture.
  if (sprite == current) return current;
  if (sprite && sprite->parent()) {
    logAt(LogLevel::Error, "menu item picture already has a parent: the state is left without one");
    sprite = nullptr;
  }
  // The old picture goes even when the new one was refused. Callers store the result at once,
  // since `current` may be gone.
  if (current) removeChild(current, true);
  if (sprite) {
    sprite->setAnchor(Vec2::Zero);
    sprite->setPosition(Vec2::Zero);
    addChild(sprite);
  }
  return sprite;
}

void SpriteMenuItem::setNormalImage(Sprite* sprite) {
  normal_ = replaceImage(normal_, sprite);
  setContentSize(normal_ ? normal_->contentSize() : Size::Zero);
  showCurrentImage();
}

void SpriteMenuItem::setSelectedImage(Sprite* sprite) {
  selected_ = replaceImage(selected_, sprite);
  showCurrentImage();
}

void SpriteMenuItem::setDisabledImage(Sprite* sprite) {
  disabled_ = replaceImage(disabled_, sprite);
  showCurrentImage();
}

void SpriteMenuItem::setEnabled(bool enabled) {
  MenuItem::setEnabled(enabled);
  showCurrentImage();
}

void SpriteMenuItem::select() {
  MenuItem::select();
  showCurrentImage();
}

void SpriteMenuItem::unselect() {
  MenuItem::unselect();
  showCurrentImage();
}

void SpriteMenuItem::showCurrentImage() {
  Sprite* shown = normal_;
  // A disabled item without a disabled picture falls through to the selected test, and then to the
  // normal picture.
  if (!isEnabled() && disabled_) {
    shown = disabled_;
  } else if (isSelected() && selected_) {
    shown = selected_;
  }
  for (Sprite* sprite : {normal_, selected_, disabled_}) {
    if (sprite) sprite->setVisible(sprite == shown);
  }
}

}  // namespace engine
