/*
 * Loads a bitmap font from an atlas picture and a text table beside it, and copies its glyphs into
 * RGBA buffers. load resolves the path, looks in a process-wide cache, then parses the table and
 * decodes the picture. A font enters the cache only when both succeeded, so a failed load is tried
 * afresh next time. blit copies straight from the decoded pixels that the font keeps in memory.
 */
#include "engine/render/label/BitmapFont.h"

#include <map>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/scene/Image.h"

namespace engine {
namespace {

std::map<std::string, std::shared_ptr<BitmapFont>>& cache() {
  static std::map<std::string, std::shared_ptr<BitmapFont>> fonts;
  return fonts;
}

// The dot must come after the last slash to count as an extension: "fonts/big.png" gives
// "fonts/big.glyphs", while "v1.2/big" gives "v1.2/big.glyphs".
std::string tablePathOf(const std::string& atlasPath) {
  const size_t slash = atlasPath.find_last_of('/');
  const size_t dot = atlasPath.find_last_of('.');
  const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
  return (hasExtension ? atlasPath.substr(0, dot) : atlasPath) + ".glyphs";
}

}  // namespace

bool BitmapFont::parseTable(const std::string& text, BitmapFont& font, std::string& error) {
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    ++number;
    std::istringstream words(line);
    std::string key;
    if (!(words >> key) || key[0] == '#') continue;
    // Stays false for an unknown key, so a misspelt line fails the whole table instead of being
    // skipped.
    bool ok = false;
    if (key == "lineHeight") {
      ok = static_cast<bool>(words >> font.lineHeight_) && font.lineHeight_ > 0;
    } else if (key == "base") {
      ok = static_cast<bool>(words >> font.base_);
    } else if (key == "glyph") {
      long code = 0;
      Glyph glyph;
      // Offsets may be negative, but position and size may not, as blit uses them to index the
      // atlas.
      ok = static_cast<bool>(words >> code >> glyph.x >> glyph.y >> glyph.width >> glyph.height >>
                             glyph.xOffset >> glyph.yOffset >> glyph.advance) &&
           code >= 0 && glyph.x >= 0 && glyph.y >= 0 && glyph.width >= 0 && glyph.height >= 0;
      // A code listed twice keeps its last line.
      if (ok) font.glyphs_[static_cast<char32_t>(code)] = glyph;
    }
    if (!ok) {
      error = "line " + std::to_string(number) + " is not a glyph table line: " + line;
      return false;
    }
  }
  if (font.lineHeight_ <= 0) {
    error = "no line height";
    return false;
  }
  return true;
}

std::shared_ptr<BitmapFont> BitmapFont::load(const std::string& atlasPath) {
  // The cache is keyed by the resolved path, so different names for one file share a font.
  const std::string resolved = FileUtils::instance().fullPath(atlasPath);
  if (resolved.empty()) {
    logAt(LogLevel::Error, "bitmap font: no atlas picture %s", atlasPath.c_str());
    return nullptr;
  }
  auto found = cache().find(resolved);
  if (found != cache().end()) return found->second;

  auto font = std::make_shared<BitmapFont>();
  font->path_ = resolved;
  std::string table;
  // Stands for a failed readFile; parseTable overwrites it with its own reason.
  std::string error = "it cannot be read";
  if (!FileUtils::instance().readFile(tablePathOf(resolved), table) || !parseTable(table, *font, error)) {
    logAt(LogLevel::Error, "bitmap font: glyph table of %s: %s", atlasPath.c_str(), error.c_str());
    return nullptr;
  }
  RefPtr<Image> image(Image::create());
  if (!image->loadFile(resolved)) return nullptr;  // the image logs why
  font->atlasWidth_ = image->width();
  font->atlasHeight_ = image->height();
  font->atlas_.assign(image->data(), image->data() + image->dataLength());
  cache()[resolved] = font;
  return font;
}

// Fonts still held through a shared_ptr elsewhere live on; the next load reads the files again.
void BitmapFont::clearCache() { cache().clear(); }

const BitmapFont::Glyph* BitmapFont::glyph(char32_t code) const {
  auto found = glyphs_.find(code);
  return found == glyphs_.end() ? nullptr : &found->second;
}

float BitmapFont::advance(char32_t code) const {
  const Glyph* g = glyph(code);
  // A character without a glyph takes no room, and blit draws nothing for it.
  return g ? g->advance : 0.f;
}

void BitmapFont::blit(char32_t code, int penX, int lineTop, int width, int height,
                      std::vector<uint8_t>& rgba) const {
  const Glyph* g = glyph(code);
  if (!g) return;
  for (int row = 0; row < g->height; ++row) {
    const int sourceY = g->y + row;
    const int y = lineTop + g->yOffset + row;
    // Rows and columns outside the atlas or the target are skipped one by one, so a glyph partly
    // over an edge is clipped.
    if (sourceY >= atlasHeight_ || y < 0 || y >= height) continue;
    for (int column = 0; column < g->width; ++column) {
      const int sourceX = g->x + column;
      const int x = penX + g->xOffset + column;
      if (sourceX >= atlasWidth_ || x < 0 || x >= width) continue;
      const uint8_t* from = &atlas_[(static_cast<size_t>(sourceY) * atlasWidth_ + sourceX) * 4];
      uint8_t* to = &rgba[(static_cast<size_t>(y) * width + x) * 4];
      // The higher alpha wins, so a glyph's transparent margin does not erase its neighbour: 200
      // replaces 120, while 120 over 200 or an equal value is skipped.
      if (from[3] <= to[3]) continue;
      for (int c = 0; c < 4; ++c) to[c] = from[c];
    }
  }
}

}  // namespace engine
