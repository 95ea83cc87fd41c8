#pragma once

#include <cstdint>

namespace engine {
class Image;
}

// Copies a picture with its hue (degrees), saturation and brightness (percent, -100..100)
// shifted, in integer arithmetic on RGBA bytes.
class GxaImageColorSpace {
 public:
  // The same image when all shifts are 0; null ("Create PixelData error!") without pixels;
  // otherwise a new auto-released image.
  static engine::Image* imageWithHSB(engine::Image* image, int hue, int saturation, int brightness);

  // One pixel's hue and saturation step, and its brightness step (exposed for tests).
  static void shiftHueSaturation(uint8_t* rgb, int hue, int saturation);
  static void shiftBrightness(uint8_t* rgb, int alpha, int brightness);
};
