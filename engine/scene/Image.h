#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

// Whether a saved picture keeps its alpha channel.
enum class Alpha { Drop, Keep };

// RGBA8888 pixels in memory, rows top first. Straight alpha, except the decoded copies a
// texture keeps for upload, which say so with isPremultiplied().
class Image : public Object {
 public:
  static Image* create();
  bool init() { return true; }

  // PNG or JPEG through the search path (or an absolute path); false with an Error log.
  bool loadFile(const std::string& path);
  // An in-memory PNG or JPEG; false on bad data.
  bool loadBytes(const uint8_t* bytes, size_t length);
  // Copies RGBA8888 data; false when length != width * height * 4.
  bool setPixels(const uint8_t* rgba, size_t length, int width, int height);
  // Takes decoded pixels as they are (texture decoding).
  void adoptPixels(std::vector<uint8_t> rgba, int width, int height, bool hasAlpha, bool premultiplied);

  const uint8_t* data() const { return pixels_.data(); }
  uint8_t* mutableData() { return pixels_.data(); }
  size_t dataLength() const { return pixels_.size(); }
  int width() const { return width_; }
  int height() const { return height_; }
  bool hasAlpha() const { return hasAlpha_; }
  bool isEmpty() const { return pixels_.empty(); }
  bool isPremultiplied() const { return premultiplied_; }

  // Writes a PNG or JPEG chosen by the extension. The encoder lives with the renderer
  // module, which installs it with setFileWriter; without one, saving fails with a log.
  bool save(const std::string& path, Alpha alpha) const;
  using FileWriter = std::function<bool(const Image& image, const std::string& path, Alpha alpha)>;
  static void setFileWriter(FileWriter writer);

 private:
  std::vector<uint8_t> pixels_;
  int width_ = 0;
  int height_ = 0;
  bool hasAlpha_ = false;
  bool premultiplied_ = false;
};

// Reads a whole file given by an already resolved path; false when it cannot be read.
bool readWholeFile(const std::string& path, std::vector<uint8_t>& bytes);

}  // namespace engine
