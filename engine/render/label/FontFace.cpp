/*
 * Opens font files with FreeType and turns characters into 8-bit coverage bitmaps on demand. Both
 * public ways in end in open(), which shares faces through a static cache keyed by resolved path
 * and size. Each face then keeps a second cache, filled by glyph() one character at a time.
 */
#include "engine/render/label/FontFace.h"

#include <freetype/freetype.h>
#include <ft2build.h>

#include <cmath>
#include <map>
#include <utility>

#include "engine/files/FileUtils.h"
#include "engine/scene/Image.h"

namespace engine {

const char* const kFallbackFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

namespace {

// Sizes beyond this would make glyph bitmaps of hundreds of megabytes.
constexpr float kLargestSize = 2048.f;

class FreeTypeLibrary {
 public:
  FreeTypeLibrary() {
    if (FT_Init_FreeType(&library_) != 0) library_ = nullptr;
  }
  ~FreeTypeLibrary() {
    if (library_) FT_Done_FreeType(library_);
  }
  FreeTypeLibrary(const FreeTypeLibrary&) = delete;
  FreeTypeLibrary& operator=(const FreeTypeLibrary&) = delete;
  FT_Library get() const { return library_; }

 private:
  FT_Library library_ = nullptr;
};

// Faces keep the library alive, so cached faces may outlive any static order.
std::shared_ptr<FreeTypeLibrary> library() {
  static std::shared_ptr<FreeTypeLibrary> shared = std::make_shared<FreeTypeLibrary>();
  return shared;
}

using FaceKey = std::pair<std::string, float>;
std::map<FaceKey, std::shared_ptr<FontFace>>& faceCache() {
  static std::map<FaceKey, std::shared_ptr<FontFace>> cache;
  return cache;
}

// Rows are addressed through pitch, the byte distance between them, because padding can make it
// exceed the width. One-bit bitmaps are widened to 0 or 255, leftmost pixel in the highest bit:
// column 10 is byte 1, mask 0x20.
void copyBitmap(const FT_Bitmap& bitmap, Glyph& glyph) {
  glyph.width = static_cast<int>(bitmap.width);
  glyph.height = static_cast<int>(bitmap.rows);
  glyph.coverage.assign(static_cast<size_t>(glyph.width) * glyph.height, 0);
  for (int row = 0; row < glyph.height; ++row) {
    const unsigned char* source = bitmap.buffer + static_cast<ptrdiff_t>(row) * bitmap.pitch;
    uint8_t* target = glyph.coverage.data() + static_cast<size_t>(row) * glyph.width;
    for (int column = 0; column < glyph.width; ++column) {
      if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO) {
        target[column] = (source[column / 8] & (0x80 >> (column % 8))) ? 255 : 0;
      } else {
        target[column] = source[column];
      }
    }
  }
}

}  // namespace

// Destruction order matters: the destructor body ends the face first, while the font bytes and
// library it depends on still exist as members.
struct FontFace::Handle {
  std::shared_ptr<FreeTypeLibrary> library;
  std::vector<uint8_t> bytes;  // FreeType reads the font from here for the face's whole life
  FT_Face face = nullptr;
  ~Handle() {
    if (face) FT_Done_Face(face);
  }
};

// Defaulted here because the unique_ptr needs the complete Handle, which the header only declares.
FontFace::~FontFace() = default;

std::shared_ptr<FontFace> FontFace::load(const std::string& fontPath, float size) {
  if (fontPath.empty()) return nullptr;
  const std::string resolved = files().fullPath(fontPath);
  if (resolved.empty() || !files().exists(resolved)) return nullptr;
  return open(resolved, size);
}

std::shared_ptr<FontFace> FontFace::fallback(float size) { return open(kFallbackFontPath, size); }

void FontFace::clearCache() { faceCache().clear(); }

std::shared_ptr<FontFace> FontFace::open(const std::string& resolvedPath, float size) {
  // Written as a negation so NaN fails too; a NaN in the key would break the map's ordering.
  if (!(size > 0.f) || size > kLargestSize) return nullptr;
  auto& cache = faceCache();
  const FaceKey key(resolvedPath, size);
  if (auto found = cache.find(key); found != cache.end()) return found->second;

  auto handle = std::make_unique<Handle>();
  handle->library = library();
  if (!handle->library->get() || !readWholeFile(resolvedPath, handle->bytes) || handle->bytes.empty()) {
    return nullptr;
  }
  if (FT_New_Memory_Face(handle->library->get(), handle->bytes.data(),
                         static_cast<FT_Long>(handle->bytes.size()), 0, &handle->face) != 0) {
    handle->face = nullptr;
    return nullptr;
  }
  FT_Face face = handle->face;
  // FreeType takes sizes in 1/64 point, so 24 becomes 1536; at 72 dpi a point is a pixel.
  if (FT_Set_Char_Size(face, 0, static_cast<FT_F26Dot6>(std::lround(size * 64.f)), 72, 72) != 0)
    return nullptr;

  std::shared_ptr<FontFace> font(new FontFace());
  font->path_ = resolvedPath;
  // Scaled from design units: with 2048 units per em, height 2400 and size 24, 28.125 rounds up to
  // 29. Fonts without an em size use the metrics of the selected size, in 1/64 pixel.
  if (face->units_per_EM > 0) {
    const float scale = size / static_cast<float>(face->units_per_EM);
    font->lineHeight_ = std::ceil(static_cast<float>(face->height) * scale);
    font->ascender_ = static_cast<float>(face->ascender) * scale;
  } else {
    font->lineHeight_ = std::ceil(static_cast<float>(face->size->metrics.height) / 64.f);
    font->ascender_ = static_cast<float>(face->size->metrics.ascender) / 64.f;
  }
  font->handle_ = std::move(handle);
  cache.emplace(key, font);
  return font;
}

const Glyph& FontFace::glyph(char32_t code) {
  if (auto found = glyphs_.find(code); found != glyphs_.end()) return found->second;
  // Inserted before loading, so a missing or failing character is remembered as absent and not
  // retried. References into an unordered_map survive later insertions, so a returned glyph lasts
  // as long as its face.
  Glyph& glyph = glyphs_[code];
  FT_Face face = handle_->face;
  const FT_UInt index = FT_Get_Char_Index(face, code);
  if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_RENDER) != 0) return glyph;
  const FT_GlyphSlot slot = face->glyph;
  glyph.present = true;
  glyph.left = slot->bitmap_left;
  glyph.top = slot->bitmap_top;
  glyph.advance = static_cast<float>(slot->advance.x) / 64.f;
  // The slot belongs to the face and the next load overwrites it, so the pixels are copied out.
  copyBitmap(slot->bitmap, glyph);
  return glyph;
}

}  // namespace engine
