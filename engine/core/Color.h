/*
 * Holds colours as bytes or as floats, converts between them, and describes blending as a pair of
 * GL factors. Bytes become floats through division by 255 and come back clamped and rounded, so a
 * byte survives the round trip. Going from four channels to three takes an explicit conversion,
 * and going back takes an alpha value. No conversion multiplies colour by alpha.
 */
#pragma once

#include <cmath>
#include <cstdint>

namespace engine {

// Clamps first, since a value outside 0…1 would not fit a byte, then rounds to nearest: 0.5 gives
// 127.5, which becomes 128.
inline uint8_t toByte(float v) {
  const float c = v < 0.f ? 0.f : (v > 1.f ? 1.f : v);
  return static_cast<uint8_t>(std::lround(c * 255.f));
}
inline float toUnit(uint8_t v) { return v / 255.f; }

// Declared ahead because Rgb8 and Rgba8 each have a constructor taking the other.
struct Rgba8;

struct Rgb8 {
  uint8_t r = 255, g = 255, b = 255;
  constexpr Rgb8() = default;
  constexpr Rgb8(uint8_t r_, uint8_t g_, uint8_t b_) : r(r_), g(g_), b(b_) {}
  // Discards alpha and leaves the colour unscaled.
  explicit Rgb8(const Rgba8& c);
  static const Rgb8 White, Black;
  bool operator==(const Rgb8& o) const { return r == o.r && g == o.g && b == o.b; }
  bool operator!=(const Rgb8& o) const { return !(*this == o); }
};

struct Rgba8 {
  uint8_t r = 255, g = 255, b = 255, a = 255;
  constexpr Rgba8() = default;
  constexpr Rgba8(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
  Rgba8(const Rgb8& c, uint8_t a_) : r(c.r), g(c.g), b(c.b), a(a_) {}
  static const Rgba8 White, Black;
  bool operator==(const Rgba8& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
  bool operator!=(const Rgba8& o) const { return !(*this == o); }
};

// Defined here because it reads the members of Rgba8, which is incomplete where Rgb8 is declared.
inline Rgb8::Rgb8(const Rgba8& c) : r(c.r), g(c.g), b(c.b) {}

struct RgbaF {
  float r = 1.f, g = 1.f, b = 1.f, a = 1.f;
  constexpr RgbaF() = default;
  constexpr RgbaF(float r_, float g_, float b_, float a_) : r(r_), g(g_), b(b_), a(a_) {}
  explicit RgbaF(const Rgba8& c) : r(toUnit(c.r)), g(toUnit(c.g)), b(toUnit(c.b)), a(toUnit(c.a)) {}
  // Each channel is clamped on its own, so 1.5 and 1 both give 255.
  Rgba8 toBytes() const { return {toByte(r), toByte(g), toByte(b), toByte(a)}; }
  static const RgbaF White, Black;
  bool operator==(const RgbaF& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
};

// Two GL blend-factor enums (values as in GLES2), compared by value.
struct BlendMode {
  // Written as numbers because the gl constants are declared further down.
  unsigned src = 1;       // GL_ONE
  unsigned dst = 0x0303;  // GL_ONE_MINUS_SRC_ALPHA
  constexpr BlendMode() = default;
  constexpr BlendMode(unsigned s, unsigned d) : src(s), dst(d) {}
  bool operator==(const BlendMode& o) const { return src == o.src && dst == o.dst; }
  bool operator!=(const BlendMode& o) const { return !(*this == o); }

  static const BlendMode AlphaPremultiplied;  // ONE, ONE_MINUS_SRC_ALPHA
  static const BlendMode AlphaNonPremultiplied;  // SRC_ALPHA, ONE_MINUS_SRC_ALPHA
  static const BlendMode Additive;  // SRC_ALPHA, ONE
  static const BlendMode Disable;  // ONE, ZERO
};

namespace gl {
// GLES2 blend factors, so game code need not include GL headers.
constexpr unsigned ZERO = 0;
constexpr unsigned ONE = 1;
constexpr unsigned SRC_COLOR = 0x0300;
constexpr unsigned ONE_MINUS_SRC_COLOR = 0x0301;
constexpr unsigned SRC_ALPHA = 0x0302;
constexpr unsigned ONE_MINUS_SRC_ALPHA = 0x0303;
constexpr unsigned DST_ALPHA = 0x0304;
constexpr unsigned ONE_MINUS_DST_ALPHA = 0x0305;
constexpr unsigned DST_COLOR = 0x0306;
constexpr unsigned ONE_MINUS_DST_COLOR = 0x0307;
}  // namespace gl

}  // namespace engine
