/*
 * Recolours a picture in integer arithmetic, with the source pixels left as they are. The
 * percentages are scaled to a range of 255, then each four-byte pixel of a copy goes through the
 * hue and saturation shift and after that the brightness shift. A new image is built from the
 * copy.
 */
#include "widgets/GxaImageColorSpace.h"

#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Image.h"

namespace {

int clampByte(int v) { return v < 0 ? 0 : (v > 255 ? 255 : v); }

}  // namespace

void GxaImageColorSpace::shiftHueSaturation(uint8_t* rgb, int hue, int s) {
  int r = rgb[0], g = rgb[1], b = rgb[2];
  int max = r, mid = g, min = b;
  if (max < mid) std::swap(max, mid);
  if (max < min) std::swap(max, min);
  if (mid < min) std::swap(mid, min);
  const int d = max - min;
  // A grey pixel has no hue to turn, and d is a divisor further down.
  if (d == 0) return;
  const int L = (max + min) >> 1;
  // For (200, 100, 50), d is 150, L is 125 and S is 150 * 255 / 250 = 153.
  const int S = L < 128 ? d * 255 / (max + min) : d * 255 / (510 - max - min);
  if (hue != 0) {
    int H;
    if (r == max) {
      H = (g - b) * 60 / d;
    } else if (g == max) {
      H = (b - r) * 60 / d + 120;
    } else {
      H = (r - g) * 60 / d + 240;
    }
    H += hue;
    // H starts between -60 and 300, so a single turn is enough for shifts from -180 to 180.
    if (H < 0) H += 360;
    if (H > 360) H -= 360;
    // A hue of exactly 360 is the same as 0: without the wrap it would pick a seventh sextant.
    if (H == 360) H = 0;
    const int k = H / 60;
    int f = H % 60;
    // In odd sextants the middle channel falls as the hue rises, so the fraction is mirrored: hue
    // 80 gives 20, then 40.
    if (k % 2 == 1) f = 60 - f;
    int m = (f * 255 + 30) / 60;
    m = m - (m - 128) * (255 - S) / 255;
    const int l = L - 128;
    if (l > 0) {
      m += ((255 - m) * l + 64) / 128;
    } else if (l < 0) {
      m += m * l / 128;
    }
    m = clampByte(m);
    // Largest, middle and smallest value, handed out by sextant. Turning (200, 100, 50) by 120
    // takes H from 20 to 140, so k is 2, m comes to 100 and the result is (50, 200, 100).
    int c0 = max, c1 = m, c2 = min;
    switch (k) {
      case 0:
        break;
      case 1:
        std::swap(c0, c1);
        break;
      case 2:
        std::swap(c0, c2);
        std::swap(c1, c2);
        break;
      case 3:
        std::swap(c0, c2);
        break;
      case 4:
        std::swap(c0, c1);
        std::swap(c1, c2);
        break;
      case 5:
        std::swap(c1, c2);
        break;
      default:
        break;
    }
    r = c0;
    g = c1;
    b = c2;
  }
  if (s != 0) {
    if (s > 0) {
      // Turns a positive shift into a gain: s = 51 with S = 153 gives t = 204 and a gain of 318 -
      // 255 = 63. A negative shift is used directly, and -255 pulls every channel to L.
      const int t = (s + S < 255) ? 255 - s : S;
      s = t > 0 ? 65025 / t - 255 : 65025;
    }
    r = clampByte(r + (r - L) * s / 255);
    g = clampByte(g + (g - L) * s / 255);
    b = clampByte(b + (b - L) * s / 255);
  }
  rgb[0] = static_cast<uint8_t>(r);
  rgb[1] = static_cast<uint8_t>(g);
  rgb[2] = static_cast<uint8_t>(b);
}

void GxaImageColorSpace::shiftBrightness(uint8_t* rgb, int alpha, int v) {
  if (v == 0) return;
  for (int i = 0; i < 3; ++i) {
    int c = rgb[i];
    if (v > 0) {
      // Moves the channel towards 255 and then scales it by alpha. With c = 100, v = 51 and alpha
      // 255 the result is 131.
      c = (c + (255 - c) * v / 255) * alpha / 255;
    } else {
      c = c + c * v / 255;
    }
    rgb[i] = static_cast<uint8_t>(clampByte(c));
  }
}

engine::Image* GxaImageColorSpace::imageWithHSB(engine::Image* image, int hue, int saturation,
                                                int brightness) {
  // With no shift at all the caller gets the same image object back, not a copy, and a null input
  // comes back as null without a log line.
  if (hue == 0 && saturation == 0 && brightness == 0) return image;
  if (!image || image->isEmpty()) {
    engine::log("Create PixelData error!");
    return nullptr;
  }
  // Percent to the 255 range: 20 becomes 51 and -100 becomes -255.
  const int s = saturation * 255 / 100;
  const int v = brightness * 255 / 100;
  std::vector<uint8_t> copy(image->data(), image->data() + image->dataLength());
  engine::log("lLen %ld", static_cast<long>(copy.size()));
  for (size_t i = 0; i + 3 < copy.size(); i += 4) {
    uint8_t* px = &copy[i];
    // Pure black pixels stay black even when the brightness is raised.
    if (px[0] == 0 && px[1] == 0 && px[2] == 0) continue;
    shiftHueSaturation(px, hue, s);
    shiftBrightness(px, px[3], v);
  }
  engine::Image* result = engine::Image::create();
  if (!result || !result->setPixels(copy.data(), copy.size(), image->width(), image->height())) {
    engine::log("Create PixelData error!");
    return nullptr;
  }
  return result;
}
