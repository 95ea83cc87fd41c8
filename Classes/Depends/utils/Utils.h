#pragma once

#include <string>

#include "engine/render/menu/MenuItem.h"

namespace engine {
class Node;
class Sprite;
class SpriteMenuItem;
class Texture;
}  // namespace engine

// Small shared helpers: sprites and textures by path, files, time and strings.
class Utils {
 public:
  static engine::Sprite* getUISprite(const char* path);
  static engine::Sprite* getContentSprite(const char* path);
  static engine::Texture* getUITexture(const char* path);
  static engine::Texture* getContentTexture(const char* path);
  // A two-picture menu item calling `selector` (the target is captured by the caller's
  // closure), added to `parent` and returned.
  static engine::SpriteMenuItem* getMenuItemSprite(const char* normal, const char* selected,
                                                   engine::Node* parent, engine::MenuItem::Callback selector);
  static engine::SpriteMenuItem* getMenuItemSpriteWithFrameName(const char* normal, const char* selected,
                                                                engine::Node* parent,
                                                                engine::MenuItem::Callback selector);
  // True when the file opens for binary reading.
  static bool isExistFile(const char* path);
  // Milliseconds since the epoch as a 32-bit int (it wraps).
  static int getCurrentTime();
  // Replaces every occurrence, resuming after each inserted replacement.
  static std::string replaceStr(std::string& text, const char* from, const char* to);
};
