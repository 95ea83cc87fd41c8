#include "engine/scene/PictureCodec.h"

// jpeglib.h needs FILE declared first.
// clang-format off
#include <cstdio>
#include <jpeglib.h>
// clang-format on
#include <png.h>

#include <csetjmp>
#include <cstring>

namespace engine {
namespace {

bool isPng(const uint8_t* bytes, size_t length) { return length >= 8 && png_sig_cmp(bytes, 0, 8) == 0; }

bool isJpeg(const uint8_t* bytes, size_t length) {
  return length >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF;
}

bool sideAccepted(int width, int height) {
  return width > 0 && height > 0 && width <= kMaxPictureSide && height <= kMaxPictureSide;
}

// --- PNG through libpng's simplified reader ---------------------------------------------

class PngReader {
 public:
  PngReader() {
    std::memset(&image_, 0, sizeof(image_));
    image_.version = PNG_IMAGE_VERSION;
  }
  ~PngReader() { png_image_free(&image_); }
  PngReader(const PngReader&) = delete;
  PngReader& operator=(const PngReader&) = delete;

  bool begin(const uint8_t* bytes, size_t length, PictureInfo& info) {
    if (!png_image_begin_read_from_memory(&image_, bytes, length)) return false;
    info.width = static_cast<int>(image_.width);
    info.height = static_cast<int>(image_.height);
    info.hasAlpha = (image_.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    return sideAccepted(info.width, info.height);
  }

  bool finish(std::vector<uint8_t>& rgba) {
    image_.format = PNG_FORMAT_RGBA;
    rgba.resize(PNG_IMAGE_SIZE(image_));
    return png_image_finish_read(&image_, nullptr, rgba.data(), 0, nullptr) != 0;
  }

 private:
  png_image image_;
};

// --- JPEG through libjpeg, errors turned into a long jump out of the library -------------

struct JpegError {
  jpeg_error_mgr manager;
  std::jmp_buf jump;
};

void onJpegError(j_common_ptr info) {
  auto* error = reinterpret_cast<JpegError*>(info->err);
  std::longjmp(error->jump, 1);
}

void ignoreJpegMessage(j_common_ptr) {}

class JpegReader {
 public:
  JpegReader() {
    std::memset(&info_, 0, sizeof(info_));
    info_.err = jpeg_std_error(&error_.manager);
    error_.manager.error_exit = onJpegError;
    error_.manager.output_message = ignoreJpegMessage;
  }
  ~JpegReader() {
    if (created_) jpeg_destroy_decompress(&info_);
  }
  JpegReader(const JpegReader&) = delete;
  JpegReader& operator=(const JpegReader&) = delete;

  // Only the header when `rgba` is null. No objects with destructors live across setjmp.
  bool read(const uint8_t* bytes, size_t length, PictureInfo& out, std::vector<uint8_t>* rgba) {
    if (setjmp(error_.jump)) return false;
    jpeg_create_decompress(&info_);
    created_ = true;
    jpeg_mem_src(&info_, bytes, static_cast<unsigned long>(length));
    if (jpeg_read_header(&info_, TRUE) != JPEG_HEADER_OK) return false;
    if (info_.progressive_mode || info_.arith_code) return false;
    if (info_.num_components != 1 && info_.num_components != 3) return false;
    out.width = static_cast<int>(info_.image_width);
    out.height = static_cast<int>(info_.image_height);
    out.hasAlpha = false;
    if (!sideAccepted(out.width, out.height)) return false;
    if (!rgba) return true;
    return decode(*rgba);
  }

 private:
  bool decode(std::vector<uint8_t>& rgba) {
    info_.out_color_space = info_.num_components == 1 ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_start_decompress(&info_);
    const size_t width = info_.output_width;
    const int channels = info_.output_components;
    rgba.assign(width * info_.output_height * 4, 255);
    row_.resize(width * static_cast<size_t>(channels));
    while (info_.output_scanline < info_.output_height) {
      uint8_t* target = rgba.data() + static_cast<size_t>(info_.output_scanline) * width * 4;
      JSAMPROW row = row_.data();
      jpeg_read_scanlines(&info_, &row, 1);
      for (size_t x = 0; x < width; ++x) {
        const uint8_t* source = row_.data() + x * static_cast<size_t>(channels);
        target[x * 4 + 0] = source[0];
        target[x * 4 + 1] = channels == 1 ? source[0] : source[1];
        target[x * 4 + 2] = channels == 1 ? source[0] : source[2];
      }
    }
    jpeg_finish_decompress(&info_);
    return true;
  }

  jpeg_decompress_struct info_;
  JpegError error_;
  bool created_ = false;
  std::vector<uint8_t> row_;
};

}  // namespace

bool readPictureInfo(const uint8_t* bytes, size_t length, PictureInfo& info) {
  if (isPng(bytes, length)) return PngReader().begin(bytes, length, info);
  if (isJpeg(bytes, length)) return JpegReader().read(bytes, length, info, nullptr);
  return false;
}

bool decodePicture(const uint8_t* bytes, size_t length, PictureInfo& info, std::vector<uint8_t>& rgba) {
  bool ok = false;
  if (isPng(bytes, length)) {
    PngReader reader;
    ok = reader.begin(bytes, length, info) && reader.finish(rgba);
  } else if (isJpeg(bytes, length)) {
    ok = JpegReader().read(bytes, length, info, &rgba);
  }
  if (!ok) {
    rgba.clear();
    info = PictureInfo();
  }
  return ok;
}

void premultiplyAlpha(std::vector<uint8_t>& rgba) {
  for (size_t i = 0; i + 3 < rgba.size(); i += 4) {
    const unsigned alpha = rgba[i + 3];
    if (alpha == 255) continue;
    for (size_t c = 0; c < 3; ++c) rgba[i + c] = static_cast<uint8_t>((rgba[i + c] * alpha + 127) / 255);
  }
}

}  // namespace engine
