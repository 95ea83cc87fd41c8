/*
 * Encodes images as PNG or JPEG in memory and writes the bytes to a file, choosing the format by
 * the path's extension. writeImageFile() ties the steps together: encode first, open the file
 * afterwards. Both encoders go through straightPixels(), since neither format is given
 * premultiplied colours. installImageWriter() registers the whole path as the file writer of
 * Image.
 */
#include "engine/render/ImageWriter.h"

#include <png.h>

#include <algorithm>
#include <cctype>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <fstream>

// jpeglib.h needs FILE and size_t declared first.
#include <jpeglib.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

// The size test comes first because the subtraction would wrap around for a text shorter than the
// suffix.
bool endsWith(const std::string& text, const std::string& suffix) {
  return text.size() >= suffix.size() &&
         text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Straight-alpha RGBA rows, top first, whatever the image keeps.
std::vector<uint8_t> straightPixels(const Image& image) {
  std::vector<uint8_t> rgba(image.data(), image.data() + image.dataLength());
  if (!image.isPremultiplied()) return rgba;
  for (size_t i = 0; i + 3 < rgba.size(); i += 4) {
    const unsigned a = rgba[i + 3];
    // Alpha 0 would divide by zero, and at 255 both forms are equal. Otherwise the division rounds
    // to nearest: a channel of 64 at alpha 128 gives (64 * 255 + 64) / 128 = 128. A channel above
    // its alpha would exceed 255, so the result is capped.
    if (a == 0 || a == 255) continue;
    for (size_t c = 0; c < 3; ++c)
      rgba[i + c] = static_cast<uint8_t>(std::min(255u, (rgba[i + c] * 255u + a / 2) / a));
  }
  return rgba;
}

std::vector<uint8_t> dropAlpha(const std::vector<uint8_t>& rgba) {
  std::vector<uint8_t> rgb;
  rgb.reserve(rgba.size() / 4 * 3);
  // The end of the range is exclusive, so three bytes are copied and the alpha byte is left out.
  // Colours are not blended onto a background.
  for (size_t i = 0; i + 3 < rgba.size(); i += 4) rgb.insert(rgb.end(), &rgba[i], &rgba[i + 3]);
  return rgb;
}

// The encoders read width * height * 4 bytes without further checks, so the buffer length has to
// match exactly.
bool hasPixels(const Image& image) {
  return image.width() > 0 && image.height() > 0 &&
         image.dataLength() == static_cast<size_t>(image.width()) * static_cast<size_t>(image.height()) * 4;
}

// The manager must stay the first member: libjpeg hands back a pointer to it, and onJpegError()
// casts that to the whole struct to find the jump buffer.
struct JpegError {
  jpeg_error_mgr manager;
  std::jmp_buf jump;
};

// Replaces libjpeg's default handler, which ends the process. An error_exit handler must not
// return to the library, hence the jump back into compressJpeg().
void onJpegError(j_common_ptr info) {
  char message[JMSG_LENGTH_MAX];
  info->err->format_message(info, message);
  logAt(LogLevel::Error, "JPEG encoder: %s", message);
  std::longjmp(reinterpret_cast<JpegError*>(info->err)->jump, 1);
}

// Kept free of C++ objects with destructors, since the error path leaves it by longjmp.
bool compressJpeg(const uint8_t* rgb, int width, int height, unsigned char** buffer, unsigned long* size) {
  jpeg_compress_struct info;
  JpegError error;
  info.err = jpeg_std_error(&error.manager);
  error.manager.error_exit = onJpegError;
  // setjmp returns 0 on the direct call and 1 when onJpegError() jumps here, so this branch is the
  // failure exit for the library calls below.
  if (setjmp(error.jump)) {
    jpeg_destroy_compress(&info);
    return false;
  }
  jpeg_create_compress(&info);
  jpeg_mem_dest(&info, buffer, size);
  info.image_width = static_cast<JDIMENSION>(width);
  info.image_height = static_cast<JDIMENSION>(height);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 90, TRUE);
  jpeg_start_compress(&info, TRUE);
  const size_t stride = static_cast<size_t>(width) * 3;
  // jpeg_write_scanlines advances next_scanline itself, which is what ends the loop. The
  // const_cast only satisfies the library's parameter type, as the rows are input.
  while (info.next_scanline < info.image_height) {
    JSAMPROW row = const_cast<JSAMPROW>(rgb + info.next_scanline * stride);
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  return true;
}

}  // namespace

PictureFormat pictureFormatForPath(const std::string& path) {
  std::string lower(path);
  // Makes the match ignore case, so "A.PNG" counts as PNG. The unsigned char parameter matters
  // because tolower is undefined for negative values.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  if (endsWith(lower, ".png")) return PictureFormat::Png;
  if (endsWith(lower, ".jpg") || endsWith(lower, ".jpeg")) return PictureFormat::Jpeg;
  return PictureFormat::Unknown;
}

bool encodePng(const Image& image, Alpha alpha, std::vector<uint8_t>& out) {
  if (!hasPixels(image)) {
    logAt(LogLevel::Error, "PNG encoder: the image is empty");
    return false;
  }
  const bool keepAlpha = alpha == Alpha::Keep;
  std::vector<uint8_t> pixels = straightPixels(image);
  if (!keepAlpha) pixels = dropAlpha(pixels);

  png_image header{};
  header.version = PNG_IMAGE_VERSION;
  header.width = static_cast<png_uint_32>(image.width());
  header.height = static_cast<png_uint_32>(image.height());
  header.format = keepAlpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
  // Called with no buffer, the libpng function just reports the size needed; the second call does
  // the writing. A row stride of 0 means tightly packed rows.
  png_alloc_size_t size = 0;
  if (!png_image_write_to_memory(&header, nullptr, &size, 0, pixels.data(), 0, nullptr)) {
    logAt(LogLevel::Error, "PNG encoder: %s", header.message);
    png_image_free(&header);
    return false;
  }
  out.resize(size);
  if (!png_image_write_to_memory(&header, out.data(), &size, 0, pixels.data(), 0, nullptr)) {
    logAt(LogLevel::Error, "PNG encoder: %s", header.message);
    png_image_free(&header);
    return false;
  }
  // The second call stores the number of bytes really written, so the vector is trimmed to that.
  out.resize(size);
  return true;
}

bool encodeJpeg(const Image& image, std::vector<uint8_t>& out) {
  if (!hasPixels(image)) {
    logAt(LogLevel::Error, "JPEG encoder: the image is empty");
    return false;
  }
  const std::vector<uint8_t> rgb = dropAlpha(straightPixels(image));
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  const bool ok = compressJpeg(rgb.data(), image.width(), image.height(), &buffer, &size);
  if (ok) out.assign(buffer, buffer + size);
  // libjpeg allocates the memory destination with malloc, so it is released with free and not
  // delete.
  std::free(buffer);
  return ok;
}

bool writeImageFile(const Image& image, const std::string& path, Alpha alpha) {
  std::vector<uint8_t> bytes;
  switch (pictureFormatForPath(path)) {
    case PictureFormat::Png:
      if (!encodePng(image, alpha, bytes)) return false;
      break;
    // JPEG has no alpha channel, so the alpha argument plays no part here.
    case PictureFormat::Jpeg:
      if (!encodeJpeg(image, bytes)) return false;
      break;
    case PictureFormat::Unknown:
      logAt(LogLevel::Error, "cannot save picture: %s (unknown extension)", path.c_str());
      return false;
  }
  {
    // Opening truncates an existing file, so it happens after encoding: a picture that cannot be
    // encoded leaves the old file untouched.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (out) {
      out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
      // Closed explicitly because buffered bytes may be written only now, and a full disk would
      // otherwise go unnoticed until the destructor.
      out.close();
      if (!out.fail()) return true;
    } else {
      logAt(LogLevel::Error, "cannot save picture: %s (cannot open the file)", path.c_str());
      return false;
    }
  }
  // Reached when writing failed after the file was opened. The stream is closed by the end of its
  // block, and the partial file is removed so it is not taken for a picture.
  std::remove(path.c_str());
  logAt(LogLevel::Error, "cannot save picture: %s (write failed)", path.c_str());
  return false;
}

void installImageWriter() { Image::setFileWriter(&writeImageFile); }

}  // namespace engine
