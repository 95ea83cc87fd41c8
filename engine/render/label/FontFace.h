#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

// One rasterised character: 8-bit coverage rows (top first) placed relative to the pen on
// the baseline, y up.
struct Glyph {
  bool present = false;  // false: the font has no such character (zero advance)
  int width = 0;
  int height = 0;
  int left = 0;  // from the pen to the bitmap's left edge
  int top = 0;   // from the baseline up to the bitmap's top row
  float advance = 0.f;
  std::vector<uint8_t> coverage;
};

// A TrueType font at one size (em height in points, 1 point = 1 pixel) with its glyphs
// cached as they are first asked for. Faces are shared per (resolved file, size).
class FontFace {
 public:
  // Null when the file cannot be read or is not a font (no log; callers decide).
  static std::shared_ptr<FontFace> load(const std::string& fontPath, float size);
  // The engine's own font (DejaVu Sans) at that size; null only if it is not installed.
  static std::shared_ptr<FontFace> fallback(float size);
  // Drops every cached face and glyph.
  static void clearCache();

  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  const Glyph& glyph(char32_t code);
  // (ascender - descender + line gap) at this size, rounded up to whole points.
  float lineHeight() const { return lineHeight_; }
  float ascender() const { return ascender_; }
  const std::string& path() const { return path_; }

 private:
  struct Handle;
  FontFace() = default;
  static std::shared_ptr<FontFace> open(const std::string& resolvedPath, float size);

  std::string path_;
  std::unique_ptr<Handle> handle_;
  float lineHeight_ = 0.f;
  float ascender_ = 0.f;
  std::unordered_map<char32_t, Glyph> glyphs_;
};

extern const char* const kFallbackFontPath;

}  // namespace engine
