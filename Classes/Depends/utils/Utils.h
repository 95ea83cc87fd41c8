#pragma once

#include <string>

namespace engine {
class Sprite;
class Texture;
}  // namespace engine

// Small shared helpers: sprites and textures by path, files, time and strings.
class Utils {
 public:
  static engine::Sprite* getUISprite(const char* path);
  static engine::Sprite* getContentSprite(const char* path);
  static engine::Texture* getUITexture(const char* path);
  static engine::Texture* getContentTexture(const char* path);
  // True when the file opens for binary reading.
  static bool isExistFile(const char* path);
  // Milliseconds since the epoch as a 32-bit int (it wraps).
  static int getCurrentTime();
  // Replaces every occurrence, resuming after each inserted replacement.
  static std::string replaceStr(std::string& text, const char* from, const char* to);
};
