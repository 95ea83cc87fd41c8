#pragma once

#include <string>

#include "engine/scene/Sprite.h"

namespace engine::ui {

// A widget picture: a sprite anchored at its lower-left corner, holding its texture from the
// director's cache. "" gives an empty sprite; a missing file gives the cache's placeholder.
Sprite* makePicture(const std::string& path);
// Swaps the picture shown by `sprite` ("" empties it) and shows the whole new one.
void showPicture(Sprite* sprite, const std::string& path);
// The size of what the sprite shows: 0 × 0 when empty or on the placeholder.
Size pictureSize(const Sprite* sprite);
bool hasPicture(const Sprite* sprite);

}  // namespace engine::ui
