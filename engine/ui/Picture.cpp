/*
 * Creates and refills the sprites that widgets use for pictures, and answers whether a real
 * picture is showing and how large it is.
 */
#include "engine/ui/Picture.h"

namespace engine::ui {

Sprite* makePicture(const std::string& path) {
  Sprite* sprite = path.empty() ? Sprite::create() : Sprite::create(path);
  if (sprite) sprite->setAnchor(Vec2(0.f, 0.f));
  return sprite;
}

void showPicture(Sprite* sprite, const std::string& path) {
  if (path.empty()) {
    sprite->setTexture(nullptr);
    sprite->setTextureRect(Rect());
  } else {
    sprite->setTextureFile(path);
  }
}

bool hasPicture(const Sprite* sprite) {
  // The placeholder counts as no picture, so a loading bar does not take on its size and a panel
  // does not stretch it.
  return sprite && sprite->texture() && !sprite->texture()->isPlaceholder();
}

Size pictureSize(const Sprite* sprite) { return hasPicture(sprite) ? sprite->texture()->size() : Size(); }

}  // namespace engine::ui
