#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/render/label/TextAlign.h"
#include "engine/scene/Node.h"
#include "engine/scene/Texture.h"

namespace engine {

class BitmapFont;
struct TextLine;
class FontFace;

// Text drawn from a TrueType font. Every setter lays the text out and rasterises it at once,
// so the content size is right straight after it:
// - with dimensions (w, h): (w, h), a height of 0 meaning the block's height;
// - without: (widest line, lines x line height); empty text is 0 x 0.
// Lines beyond a fixed height are still drawn.
class Label : public Node {
 public:
  // An unreadable font logs an Error and the label uses the engine's own font at that size.
  static Label* createTTF(const std::string& text, const std::string& fontPath, float size,
                          const Size& dimensions = Size::Zero, HAlign hAlign = HAlign::Left,
                          VAlign vAlign = VAlign::Top);
  // Draws the glyphs of a bitmap font (its atlas picture and glyph table, see BitmapFont);
  // an unreadable font logs an Error and the label uses the engine's own font at 24 points.
  static Label* createBitmap(const std::string& text, const std::string& atlasPath,
                             const Size& dimensions = Size::Zero, HAlign hAlign = HAlign::Left,
                             VAlign vAlign = VAlign::Top);
  // The name is only a hint: the engine's own font is used.
  static Label* createSystem(const std::string& text, const std::string& fontName, float size);
  Label();
  ~Label() override;

  bool initTTF(const std::string& text, const std::string& fontPath, float size, const Size& dimensions,
               HAlign hAlign, VAlign vAlign);
  bool initSystem(const std::string& text, const std::string& fontName, float size);
  bool initBitmap(const std::string& text, const std::string& atlasPath, const Size& dimensions,
                  HAlign hAlign, VAlign vAlign);

  void setText(const std::string& text);
  void setString(const std::string& text) { setText(text); }
  const std::string& text() const { return text_; }
  void setDimensions(float width, float height);
  void setDimensions(const Size& dimensions) { setDimensions(dimensions.width, dimensions.height); }
  const Size& dimensions() const { return dimensions_; }
  void setHAlign(HAlign align);
  void setVAlign(VAlign align);
  void setAlignment(HAlign h, VAlign v);
  HAlign hAlign() const { return hAlign_; }
  VAlign vAlign() const { return vAlign_; }
  float fontSize() const { return size_; }
  // Whether the glyphs come from a bitmap font.
  bool usesBitmapFont() const { return bitmap_ != nullptr; }
  // The resolved font file (or atlas picture) in use ("" when no font could be read at all).
  const std::string& fontFile() const;

  // Colours the glyphs (default white); node colour and opacity multiply it.
  void setTextColor(const Rgba8& color) { textColor_ = color; }
  const Rgba8& textColor() const { return textColor_; }

  // The laid-out lines (white with coverage in alpha, or the bitmap glyphs' own pixels), or
  // null when nothing shows.
  Texture* texture() const { return texture_.get(); }
  // Where that texture lies in the content space.
  const Rect& textureArea() const { return textureArea_; }
  float lineHeight() const;
  size_t lineCount() const { return lineCount_; }

  void draw(Renderer& renderer, const Affine& toWorld) override;

 private:
  bool initWithFace(const std::string& text, std::shared_ptr<FontFace> face, float size,
                    const Size& dimensions, HAlign hAlign, VAlign vAlign);
  void relayout();

  float ascender() const;
  void drawGlyphs(const std::vector<TextLine>& lines, const Size& box, int width, int height,
                  std::vector<uint8_t>& rgba);

  std::shared_ptr<FontFace> face_;
  std::shared_ptr<BitmapFont> bitmap_;
  std::string text_;
  float size_ = 0.f;
  Size dimensions_;
  HAlign hAlign_ = HAlign::Left;
  VAlign vAlign_ = VAlign::Top;
  Rgba8 textColor_ = Rgba8::White;
  RefPtr<Texture> texture_;
  Rect textureArea_;
  size_t lineCount_ = 0;
};

}  // namespace engine
