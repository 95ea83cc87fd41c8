/*
 * Lays text out, rasterises it on the CPU into one texture, and draws that texture as a single
 * quad. Each init variant picks a glyph source, bitmap_ or face_, and ends in initWithFace(),
 * which stores the settings and calls relayout(). relayout() breaks the text into lines, sets the
 * content size and has drawGlyphs() fill the pixels; the text, dimension and alignment setters
 * repeat it in full. bitmap_ takes precedence wherever both sources are tested. Colour and opacity
 * are applied in draw(), so changing them needs no new layout.
 */
#include "engine/render/label/Label.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/label/BitmapFont.h"
#include "engine/render/label/FontFace.h"
#include "engine/render/label/TextLayout.h"
#include "engine/render/label/Utf8.h"
#include "engine/scene/Image.h"
#include "engine/scene/Renderer.h"

namespace engine {
namespace {

// Treats bytes as fractions of 255 and rounds to the nearest: 255 leaves the other factor
// unchanged, and 128 by 128 gives 64.
uint8_t multiply(uint8_t a, uint8_t b) { return static_cast<uint8_t>((a * b + 127) / 255); }

// Copies a glyph's coverage into the alpha of white RGBA pixels, keeping the stronger value
// where neighbours overlap.
void blitGlyph(const Glyph& glyph, int x0, int y0, int width, int height, std::vector<uint8_t>& rgba) {
  for (int row = 0; row < glyph.height; ++row) {
    const int y = y0 + row;
    if (y < 0 || y >= height) continue;
    for (int column = 0; column < glyph.width; ++column) {
      const int x = x0 + column;
      if (x < 0 || x >= width) continue;
      uint8_t& alpha = rgba[(static_cast<size_t>(y) * width + x) * 4 + 3];
      alpha = std::max(alpha, glyph.coverage[static_cast<size_t>(row) * glyph.width + column]);
    }
  }
}

}  // namespace

Label* Label::createTTF(const std::string& text, const std::string& fontPath, float size,
                        const Size& dimensions, HAlign hAlign, VAlign vAlign) {
  return createObjectWith<Label>(&Label::initTTF, text, fontPath, size, dimensions, hAlign, vAlign);
}

Label* Label::createBitmap(const std::string& text, const std::string& atlasPath, const Size& dimensions,
                           HAlign hAlign, VAlign vAlign) {
  return createObjectWith<Label>(&Label::initBitmap, text, atlasPath, dimensions, hAlign, vAlign);
}

Label* Label::createSystem(const std::string& text, const std::string& fontName, float size) {
  return createObjectWith<Label>(&Label::initSystem, text, fontName, size);
}

Label::Label() { anchor_ = Vec2(0.5f, 0.5f); }

Label::~Label() = default;

bool Label::initTTF(const std::string& text, const std::string& fontPath, float size, const Size& dimensions,
                    HAlign hAlign, VAlign vAlign) {
  std::shared_ptr<FontFace> face = FontFace::load(fontPath, size);
  if (!face) {
    logAt(LogLevel::Error, "cannot load font: %s", fontPath.c_str());
    // This can be null as well, for instance for size 0; initialisation still goes on and the
    // label shows nothing.
    face = FontFace::fallback(size);
  }
  return initWithFace(text, std::move(face), size, dimensions, hAlign, vAlign);
}

bool Label::initSystem(const std::string& text, const std::string& fontName, float size) {
  return initWithFace(text, FontFace::fallback(size), size, Size::Zero, HAlign::Left, VAlign::Top);
}

bool Label::initBitmap(const std::string& text, const std::string& atlasPath, const Size& dimensions,
                       HAlign hAlign, VAlign vAlign) {
  bitmap_ = BitmapFont::load(atlasPath);
  // The line height stands in as the font size, so fontSize() reports it. bitmap_ must be set by
  // now, because initWithFace() and relayout() read it.
  if (bitmap_) return initWithFace(text, nullptr, bitmap_->lineHeight(), dimensions, hAlign, vAlign);
  logAt(LogLevel::Error, "cannot load bitmap font: %s; the label uses the engine's font", atlasPath.c_str());
  return initWithFace(text, FontFace::fallback(24.f), 24.f, dimensions, hAlign, vAlign);
}

bool Label::initWithFace(const std::string& text, std::shared_ptr<FontFace> face, float size,
                         const Size& dimensions, HAlign hAlign, VAlign vAlign) {
  if (!Node::init()) return false;
  if (!face && !bitmap_) logAt(LogLevel::Error, "no font for a label of size %g: it shows nothing", size);
  face_ = std::move(face);
  text_ = text;
  size_ = size;
  dimensions_ = dimensions;
  hAlign_ = hAlign;
  vAlign_ = vAlign;
  relayout();
  return true;
}

const std::string& Label::fontFile() const {
  static const std::string none;
  if (bitmap_) return bitmap_->path();
  return face_ ? face_->path() : none;
}

float Label::lineHeight() const {
  if (bitmap_) return bitmap_->lineHeight();
  return face_ ? face_->lineHeight() : 0.f;
}

float Label::ascender() const {
  if (bitmap_) return bitmap_->base();
  return face_ ? face_->ascender() : 0.f;
}

void Label::setText(const std::string& text) {
  text_ = text;
  relayout();
}

void Label::setDimensions(float width, float height) {
  dimensions_ = Size(width, height);
  relayout();
}

void Label::setHAlign(HAlign align) {
  hAlign_ = align;
  relayout();
}

void Label::setVAlign(VAlign align) {
  vAlign_ = align;
  relayout();
}

// Stores both before a single relayout(); calling the two separate setters would rasterise twice.
void Label::setAlignment(HAlign h, VAlign v) {
  hAlign_ = h;
  vAlign_ = v;
  relayout();
}

void Label::relayout() {
  // Cleared first so that the early returns below cannot leave a texture of the previous text.
  texture_.reset();
  textureArea_ = Rect::Zero;
  std::vector<TextLine> lines;
  if (bitmap_) {
    const BitmapFont& font = *bitmap_;
    lines = breakLines(decodeUtf8(text_), dimensions_.width,
                       [&font](char32_t code) { return font.advance(code); });
  } else if (face_) {
    FontFace& face = *face_;
    lines = breakLines(decodeUtf8(text_), dimensions_.width, [&face](char32_t code) {
      const Glyph& glyph = face.glyph(code);
      return glyph.present ? glyph.advance : 0.f;
    });
  }
  lineCount_ = lines.size();

  float widest = 0.f;
  for (const TextLine& line : lines) widest = std::max(widest, line.width);
  widest = std::ceil(widest);
  const float lineHeight = this->lineHeight();
  const float blockHeight = static_cast<float>(lines.size()) * lineHeight;
  const Size box(dimensions_.width > 0.f ? dimensions_.width : widest,
                 dimensions_.height > 0.f ? dimensions_.height : blockHeight);
  Node::setContentSize(box);

  // The texture may be wider than the box: a lone character with an advance of 30 in a box 20 wide
  // needs 30 columns. Its height follows the lines, not the box.
  const int width = static_cast<int>(std::ceil(std::max(box.width, widest)));
  const int height = static_cast<int>(blockHeight);
  // The content size is already set here, so empty text with fixed dimensions still occupies its
  // box.
  if (width <= 0 || height <= 0) return;

  // Colour starts white everywhere and only alpha is zero, so TrueType glyphs need to write
  // nothing but alpha.
  std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4, 255);
  for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 0;
  drawGlyphs(lines, box, width, height, rgba);
  Image* image = Image::create();
  if (!image || !image->setPixels(rgba.data(), rgba.size(), width, height)) return;
  texture_ = RefPtr<Texture>(Texture::create(image));

  // Layout measures down from the top, node space up from the bottom. A block of 40 centred in a
  // box of 100 starts 30 down, so top is 70 and the area spans y 30 to 70; a top-aligned block
  // taller than the box reaches below y 0.
  const float top = box.height - alignedBlockTop(vAlign_, box.height, blockHeight);
  textureArea_ =
      Rect(0.f, top - static_cast<float>(height), static_cast<float>(width), static_cast<float>(height));
}

void Label::drawGlyphs(const std::vector<TextLine>& lines, const Size& box, int width, int height,
                       std::vector<uint8_t>& rgba) {
  const float lineHeight = this->lineHeight();
  const int ascender = static_cast<int>(std::lround(this->ascender()));
  for (size_t i = 0; i < lines.size(); ++i) {
    const int lineTop = static_cast<int>(i * lineHeight);
    // The pen stays fractional and is rounded only for each blit, so errors don't add up: advances
    // of 7.4 place glyphs at 0, 7 and 15.
    float pen = alignedLineX(hAlign_, box.width, lines[i].width);
    for (char32_t code : lines[i].codes) {
      if (bitmap_) {
        bitmap_->blit(code, static_cast<int>(std::lround(pen)), lineTop, width, height, rgba);
        pen += bitmap_->advance(code);
        continue;
      }
      const Glyph& glyph = face_->glyph(code);
      if (!glyph.present) continue;
      // glyph.top counts up from the baseline while rows count down, hence the subtraction: line
      // top 29, ascender 22 and glyph top 17 start at row 34.
      blitGlyph(glyph, static_cast<int>(std::lround(pen)) + glyph.left, lineTop + ascender - glyph.top, width,
                height, rgba);
      pen += glyph.advance;
    }
  }
}

void Label::draw(Renderer& renderer, const Affine& toWorld) {
  if (!texture_) return;
  // The blend mode expects colour already multiplied by alpha: white text at opacity 128 gives
  // alpha 128 and channels of 128.
  const uint8_t alpha = multiply(textColor_.a, displayedOpacity_);
  const Rgba8 color(multiply(multiply(textColor_.r, displayedColor_.r), alpha),
                    multiply(multiply(textColor_.g, displayedColor_.g), alpha),
                    multiply(multiply(textColor_.b, displayedColor_.b), alpha), alpha);
  QuadCommand quad;
  quad.texture = texture_.get();
  quad.blend = BlendMode::AlphaPremultiplied;
  const float x0 = textureArea_.minX(), x1 = textureArea_.maxX();
  const float y0 = textureArea_.minY(), y1 = textureArea_.maxY();
  const Vec2 corners[4] = {{x0, y0}, {x1, y0}, {x0, y1}, {x1, y1}};
  const float us[4] = {0.f, 1.f, 0.f, 1.f};
  // Texture rows run top first, so v is 1 at the bottom corners and 0 at the top ones.
  const float vs[4] = {1.f, 1.f, 0.f, 0.f};
  for (int i = 0; i < 4; ++i) {
    const Vec2 p = toWorld.apply(corners[i]);
    quad.vertices[i] = Vertex{p.x, p.y, us[i], vs[i], color};
  }
  renderer.drawQuad(quad);
}

}  // namespace engine
