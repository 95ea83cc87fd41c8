/*
 * Fills an image from a file, from encoded bytes or from raw RGBA, and hands saving to an
 * installed writer. loadFile() reads the bytes and passes them to loadBytes(); that and
 * setPixels() both end in adoptPixels(), the one place where pixels, size and alpha flags change
 * together.
 */
#include "engine/scene/Image.h"

#include <fstream>
#include <iterator>

#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/scene/PictureCodec.h"

namespace engine {
namespace {

Image::FileWriter& fileWriter() {
  // A local static is built on first use, so a writer can be installed even during static
  // initialisation elsewhere.
  static Image::FileWriter writer;
  return writer;
}

}  // namespace

bool readWholeFile(const std::string& path, std::vector<uint8_t>& bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

Image* Image::create() { return createObject<Image>(); }

bool Image::loadFile(const std::string& path) {
  const std::string full = files().fullPath(path);
  std::vector<uint8_t> bytes;
  // The checks run left to right and stop at the first failure, so an unresolved path is never
  // opened and unread bytes are never decoded.
  if (full.empty() || !readWholeFile(full, bytes) || !loadBytes(bytes.data(), bytes.size())) {
    logAt(LogLevel::Error, "cannot load picture: %s", path.c_str());
    return false;
  }
  return true;
}

bool Image::loadBytes(const uint8_t* bytes, size_t length) {
  if (!bytes) return false;
  PictureInfo info;
  std::vector<uint8_t> rgba;
  // Decodes into locals, so bad data leaves the previous picture intact.
  if (!decodePicture(bytes, length, info, rgba)) return false;
  adoptPixels(std::move(rgba), info.width, info.height, info.hasAlpha, false);
  return true;
}

bool Image::setPixels(const uint8_t* rgba, size_t length, int width, int height) {
  if (!rgba || width <= 0 || height <= 0) return false;
  // Widening before multiplying keeps large sizes from overflowing int. A 2x3 picture needs
  // exactly 24 bytes.
  if (length != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) return false;
  adoptPixels(std::vector<uint8_t>(rgba, rgba + length), width, height, true, false);
  return true;
}

void Image::adoptPixels(std::vector<uint8_t> rgba, int width, int height, bool hasAlpha, bool premultiplied) {
  pixels_ = std::move(rgba);
  width_ = width;
  height_ = height;
  hasAlpha_ = hasAlpha;
  premultiplied_ = premultiplied;
}

bool Image::save(const std::string& path, Alpha alpha) const {
  const FileWriter& writer = fileWriter();
  // Calling an empty std::function would throw, so a missing writer is turned into a log and
  // false.
  if (!writer) {
    logAt(LogLevel::Error, "cannot save picture: %s (no encoder installed)", path.c_str());
    return false;
  }
  return writer(*this, path, alpha);
}

void Image::setFileWriter(FileWriter writer) { fileWriter() = std::move(writer); }

}  // namespace engine
