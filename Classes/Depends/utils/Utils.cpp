/*
 * Gathers small stateless helpers that load sprites and textures, build menu items, test files,
 * read the clock and replace text. The "Content" loaders forward to the "UI" ones, so a change to
 * the latter affects both. Null paths and names are passed on as empty strings.
 */
#include "Depends/utils/Utils.h"

#include <sys/time.h>

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "engine/render/menu/SpriteMenuItem.h"
#include "engine/runtime/Director.h"
#include "engine/scene/FrameAnimation.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TextureCache.h"

engine::Sprite* Utils::getUISprite(const char* path) { return engine::Sprite::create(path ? path : ""); }

engine::Sprite* Utils::getContentSprite(const char* path) { return getUISprite(path); }

engine::Texture* Utils::getUITexture(const char* path) {
  // Goes through the director's texture cache rather than creating a texture directly.
  return engine::Director::getInstance()->getTextureCache()->load(path ? path : "");
}

engine::Texture* Utils::getContentTexture(const char* path) { return getUITexture(path); }

engine::SpriteMenuItem* Utils::getMenuItemSprite(const char* normal, const char* selected,
                                                 engine::Node* parent, engine::MenuItem::Callback selector) {
  engine::SpriteMenuItem* item =
      engine::SpriteMenuItem::create(getUISprite(normal), getUISprite(selected), std::move(selector));
  // With a null parent the item is returned unattached, and the caller has to place it.
  if (item && parent) parent->addChild(item);
  return item;
}

engine::SpriteMenuItem* Utils::getMenuItemSpriteWithFrameName(const char* normal, const char* selected,
                                                              engine::Node* parent,
                                                              engine::MenuItem::Callback selector) {
  // The names are looked up in the shared frame cache, not on disk, so the frames have to be
  // registered there first.
  engine::FrameCache& frames = engine::FrameCache::instance();
  engine::SpriteMenuItem* item = engine::SpriteMenuItem::create(
      engine::Sprite::create(frames.find(normal ? normal : "")),
      engine::Sprite::create(frames.find(selected ? selected : "")), std::move(selector));
  if (item && parent) parent->addChild(item);
  return item;
}

bool Utils::isExistFile(const char* path) {
  if (!path) return false;
  FILE* file = std::fopen(path, "rb");
  if (!file) return false;
  std::fclose(file);
  return true;
}

int Utils::getCurrentTime() {
  timeval now{};
  gettimeofday(&now, nullptr);
  // Widened to 64 bits before the multiplication, which would overflow a 32-bit seconds value. The
  // low 32 bits kept below repeat about every 49.7 days, so the result can be negative and later
  // times can compare as smaller.
  const int64_t ms = static_cast<int64_t>(now.tv_sec) * 1000 + now.tv_usec / 1000;
  // Kept as the 32-bit value callers have always stored; it wraps by design.
  return static_cast<int>(static_cast<uint32_t>(ms));
}

// Changes `text` in place and also returns a copy of it. A null pattern or replacement leaves it
// unchanged.
std::string Utils::replaceStr(std::string& text, const char* from, const char* to) {
  if (!from || !to) return text;
  const size_t fromLength = std::strlen(from);
  if (fromLength == 0) return text;  // an empty pattern would never advance
  const size_t toLength = std::strlen(to);
  size_t at = 0;
  while ((at = text.find(from, at)) != std::string::npos) {
    text.replace(at, fromLength, to);
    // Skips what was just inserted; otherwise replacing "a" with "aa" would find its own output
    // forever. With the skip, "aa" becomes "aaaa".
    at += toLength;
  }
  return text;
}
