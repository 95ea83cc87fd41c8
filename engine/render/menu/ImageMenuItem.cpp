/*
 * Builds a menu item from picture paths by turning each into a sprite and passing the three to
 * initWithSprites().
 */
#include "engine/render/menu/ImageMenuItem.h"

namespace engine {
namespace {

// An empty path gives null without reaching Sprite::create(), so that state has no picture rather
// than a placeholder.
Sprite* spriteOrNone(const std::string& path) { return path.empty() ? nullptr : Sprite::create(path); }

}  // namespace

ImageMenuItem* ImageMenuItem::create(const std::string& normalPath, const std::string& selectedPath,
                                     const std::string& disabledPath, Callback callback) {
  return createObjectWith<ImageMenuItem>(&ImageMenuItem::initWithFiles, normalPath, selectedPath,
                                         disabledPath, std::move(callback));
}

ImageMenuItem* ImageMenuItem::create(const std::string& normalPath, const std::string& selectedPath,
                                     Callback callback) {
  // Lets the callback come third; the empty disabled path means no picture for that state.
  return create(normalPath, selectedPath, "", std::move(callback));
}

bool ImageMenuItem::initWithFiles(const std::string& normalPath, const std::string& selectedPath,
                                  const std::string& disabledPath, Callback callback) {
  return initWithSprites(spriteOrNone(normalPath), spriteOrNone(selectedPath), spriteOrNone(disabledPath),
                         std::move(callback));
}

}  // namespace engine
