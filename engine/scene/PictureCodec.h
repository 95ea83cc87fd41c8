#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// Largest picture side we accept; bigger ones are treated as unreadable.
constexpr int kMaxPictureSide = 4096;

struct PictureInfo {
  int width = 0;
  int height = 0;
  bool hasAlpha = false;
};

// Width and height from a PNG or baseline JPEG header, without decoding pixels. The format
// comes from the bytes, not the file name. False for anything we cannot decode.
bool readPictureInfo(const uint8_t* bytes, size_t length, PictureInfo& info);

// Decodes to RGBA8, rows top first, straight alpha; grey and RGB sources get alpha 255.
bool decodePicture(const uint8_t* bytes, size_t length, PictureInfo& info, std::vector<uint8_t>& rgba);

// Multiplies colour by alpha in place (RGBA8).
void premultiplyAlpha(std::vector<uint8_t>& rgba);

}  // namespace engine
