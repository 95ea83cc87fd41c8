/*
 * Writes a cairo surface to disk in a format picked from the end of the path. saveImage makes the
 * folders first, then either has cairo write a PNG or hands the surface to saveJpeg, which feeds
 * libjpeg one flattened row at a time. A file that can't be opened for JPEG, or a failed PNG
 * write, ends in a std::runtime_error naming the path.
 */
#include "tools/assets/pictures/ImageFiles.h"

#include <jpeglib.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <vector>

namespace assets {
namespace {

constexpr int kJpegQuality = 90;

// The size test comes first because the unsigned subtraction would wrap for text shorter than the
// suffix. Case counts, so "a.JPG" doesn't match ".jpg".
bool endsWith(const std::string& text, const std::string& suffix) {
  return text.size() >= suffix.size() &&
         text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

// One RGB row from premultiplied ARGB32, composited over white.
void flattenRow(const unsigned char* argb, int width, std::vector<JSAMPLE>& rgb) {
  for (int x = 0; x < width; ++x) {
    const auto pixel = reinterpret_cast<const uint32_t*>(argb)[x];
    const unsigned alpha = pixel >> 24;
    const unsigned channels[3] = {(pixel >> 16) & 0xff, (pixel >> 8) & 0xff, pixel & 0xff};
    // Premultiplied channels are at most alpha, so adding the white share can't pass 255: with
    // alpha 128, red 128 becomes 255 and green 0 becomes 127.
    for (int c = 0; c < 3; ++c) rgb[3 * x + c] = static_cast<JSAMPLE>(channels[c] + (255 - alpha));
  }
}

void saveJpeg(const Surface& surface, const std::string& path) {
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
  if (!file) throw std::runtime_error("cannot write " + path);
  // Pending drawing must reach the pixels before they are read directly below.
  cairo_surface_flush(surface.get());

  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  jpeg_stdio_dest(&info, file.get());
  info.image_width = static_cast<JDIMENSION>(surface.width());
  info.image_height = static_cast<JDIMENSION>(surface.height());
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  // The defaults depend on in_color_space, so that has to be set before this call.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, kJpegQuality, TRUE);
  jpeg_start_compress(&info, TRUE);

  const unsigned char* pixels = cairo_image_surface_get_data(surface.get());
  const int stride = cairo_image_surface_get_stride(surface.get());
  std::vector<JSAMPLE> row(3 * static_cast<size_t>(surface.width()));
  while (info.next_scanline < info.image_height) {
    // Rows lie stride bytes apart, which can be more than 4 * width.
    flattenRow(pixels + static_cast<size_t>(info.next_scanline) * stride, surface.width(), row);
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
}

}  // namespace

void makeParentFolders(const std::string& path) {
  const auto parent = std::filesystem::path(path).parent_path();
  // A bare name such as "a.png" has an empty parent, so there is no folder to make.
  if (!parent.empty()) std::filesystem::create_directories(parent);
}

void saveImage(const Surface& surface, const std::string& path) {
  makeParentFolders(path);
  if (endsWith(path, ".jpg")) {
    saveJpeg(surface, path);
    return;
  }
  const auto status = cairo_surface_write_to_png(surface.get(), path.c_str());
  if (status != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error("cannot write " + path + ": " + cairo_status_to_string(status));
}

}  // namespace assets
