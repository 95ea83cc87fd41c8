#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

// A bitmap font: a glyph atlas picture and our glyph table beside it (the picture's path with
// ".glyphs" in place of its extension). The table is text, one record a line:
//   lineHeight H            the distance between lines, in points
//   base B                  from a line's top down to its baseline
//   glyph C X Y W H XO YO A character code C cut from the atlas at (X, Y) (top-left, y down),
//                           W x H; drawn XO right of the pen and YO below the line's top;
//                           the pen then moves A
// Blank lines and lines starting with '#' are skipped. Characters the table lacks are
// skipped with zero advance.
class BitmapFont {
 public:
  struct Glyph {
    int x = 0, y = 0, width = 0, height = 0;
    int xOffset = 0, yOffset = 0;
    float advance = 0.f;
  };

  // Shared per resolved atlas path; null, with an Error log naming the file, when the atlas
  // or its table cannot be read.
  static std::shared_ptr<BitmapFont> load(const std::string& atlasPath);
  static void clearCache();
  // Reads a table's text; false (with `error` set) on a malformed line or a missing line height.
  static bool parseTable(const std::string& text, BitmapFont& font, std::string& error);

  float lineHeight() const { return lineHeight_; }
  float base() const { return base_; }
  const std::string& path() const { return path_; }
  // Null when the table lacks the character.
  const Glyph* glyph(char32_t code) const;
  float advance(char32_t code) const;
  // Copies the glyph's straight-alpha pixels into `rgba` (width x height, rows top first) with
  // the pen at x and the line's top at y; where glyphs overlap the more opaque pixel stays.
  void blit(char32_t code, int penX, int lineTop, int width, int height, std::vector<uint8_t>& rgba) const;

 private:
  std::string path_;
  float lineHeight_ = 0.f;
  float base_ = 0.f;
  std::unordered_map<char32_t, Glyph> glyphs_;
  int atlasWidth_ = 0;
  int atlasHeight_ = 0;
  std::vector<uint8_t> atlas_;  // straight-alpha RGBA, rows top first
};

}  // namespace engine
