/*
 * Gives the picture tests one shared catalogue and reads transparency from rendered surfaces.
 * Coordinates run upwards from the bottom edge, while cairo stores rows from the top, and alphaAt
 * is the one place that converts between them.
 */
#include "tests/assets_pictures/PictureProbe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace assets::testing {

const std::vector<Picture>& catalogue() {
  // Kept until the program ends, so references handed out by pictureAt stay valid.
  static const std::vector<Picture> pictures = pictureCatalogue();
  return pictures;
}

const Picture& pictureAt(const std::string& path) {
  for (const auto& picture : catalogue()) {
    if (picture.path == path) return picture;
  }
  ADD_FAILURE() << "no picture " << path;
  throw std::runtime_error("no picture " + path);
}

double alphaAt(const Surface& surface, double x, double yUp) {
  const int px = static_cast<int>(std::floor(x));
  // In a picture 34 high, 0.5 up gives row 33, the bottom one.
  const int py = static_cast<int>(std::floor(surface.height() - yUp));
  // Points outside count as transparent.
  if (px < 0 || py < 0 || px >= surface.width() || py >= surface.height()) return 0;
  const auto* row =
      cairo_image_surface_get_data(surface.get()) + py * cairo_image_surface_get_stride(surface.get());
  // Rows are stepped in bytes because the stride may include padding. Alpha is the top byte of the
  // 32-bit pixel.
  return (reinterpret_cast<const uint32_t*>(row)[px] >> 24) / 255.0;
}

double coverage(const Surface& surface, double threshold) {
  int covered = 0;
  for (int y = 0; y < surface.height(); ++y) {
    for (int x = 0; x < surface.width(); ++x) {
      if (alphaAt(surface, x + 0.5, surface.height() - y - 0.5) > threshold) ++covered;
    }
  }
  return static_cast<double>(covered) / (surface.width() * surface.height());
}

}  // namespace assets::testing
