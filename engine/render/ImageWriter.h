#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Image.h"

namespace engine {

enum class PictureFormat { Unknown, Png, Jpeg };

// ".png", ".jpg" or ".jpeg", case-insensitive.
PictureFormat pictureFormatForPath(const std::string& path);

// Encoders for Image::save. Premultiplied images are written with straight alpha. JPEG is
// baseline, quality 90, RGB only. Each returns false (with an Error log) on failure.
bool encodePng(const Image& image, Alpha alpha, std::vector<uint8_t>& out);
bool encodeJpeg(const Image& image, std::vector<uint8_t>& out);

// Writes the image to `path` in the format its extension names. True only once the whole
// file is written and closed; a failed write leaves no partial file behind.
bool writeImageFile(const Image& image, const std::string& path, Alpha alpha);

// Makes Image::save use writeImageFile.
void installImageWriter();

}  // namespace engine
