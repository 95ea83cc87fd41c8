/*
 * Builds tools and buttons from a picture and, when that fails, logs the picture and builds the
 * same widget on a generated grey texture.
 */
#include "making/MakeStandIns.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Image.h"
#include "engine/scene/Texture.h"

namespace {

constexpr int kStandInSide = 100;

engine::Texture* standInTexture() {
  // Four bytes per pixel make 100 * 100 * 4 = 40000 bytes. Each is 200, alpha included, so the
  // square is slightly see-through.
  std::vector<uint8_t> rgba(static_cast<size_t>(kStandInSide * kStandInSide * 4), 200);
  engine::Image* image = engine::Image::create();
  if (!image || !image->setPixels(rgba.data(), rgba.size(), kStandInSide, kStandInSide)) return nullptr;
  return engine::Texture::create(image);
}

void logStandIn(const char* picture) {
  engine::logAt(engine::LogLevel::Error, "MakeScene: %s is missing; a grey square stands in for it",
                picture ? picture : "(no picture)");
}

}  // namespace

ToolSprite* makeToolOrStandIn(const char* picture) {
  if (ToolSprite* tool = ToolSprite::create(picture)) return tool;
  logStandIn(picture);
  return ToolSprite::createWithTexture(standInTexture());
}

// The first try gets the callback without std::move, because the fallback still needs it.
SpriteButton* makeButtonOrStandIn(const char* picture, SpriteButton::Callback callback) {
  // The step's buttons swallow their touches and turn grey while pressed.
  if (SpriteButton* button = SpriteButton::create(picture, callback, true, true)) return button;
  logStandIn(picture);
  return SpriteButton::createWithTexture(standInTexture(), std::move(callback), true, true);
}
