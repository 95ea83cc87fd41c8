#pragma once

#include <string>

#include "engine/render/label/Label.h"
#include "engine/ui/StyledLabel.h"
#include "engine/ui/TextStyle.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

// A TTF text drawn by an inner label. Its box is the dimensions when set, otherwise the
// text's natural size.
class Text : public Widget {
 public:
  static Text* create(const std::string& text = "", const std::string& font = "", float fontSize = 24.f);
  bool init() override;

  void setString(const std::string& text);
  const std::string& getString() const { return style_.text; }
  void setFontName(const std::string& font);
  const std::string& fontName() const { return style_.font; }
  void setFontSize(float size);
  float fontSize() const { return style_.fontSize; }
  void setTextColor(const Rgb8& color);
  const Rgb8& textColor() const { return style_.color; }
  void setHAlign(HAlign align);
  void setVAlign(VAlign align);
  void setAlignment(HAlign h, VAlign v);
  void setDimensions(const Size& dimensions);
  const TextStyle& style() const { return style_; }
  // The inner label; its dimensions and alignment may be set directly.
  Label* label() const { return label_.label(); }

 private:
  void styleChanged();

  TextStyle style_;
  StyledLabel label_;
};

// A bitmap-font text: not a Text, with the same string and style and a glyph atlas picture.
class TextBMFont : public Widget {
 public:
  static TextBMFont* create(const std::string& text = "", const std::string& fontFile = "");
  bool init() override;

  void setString(const std::string& text);
  const std::string& getString() const { return style_.text; }
  // The atlas picture of the bitmap font (its glyph table lies beside it).
  void setFontFile(const std::string& path);
  const std::string& fontFile() const { return style_.font; }
  void setDimensions(const Size& dimensions);
  void setAlignment(HAlign h, VAlign v);
  const TextStyle& style() const { return style_; }
  // The inner label on the bitmap font (the default font when there is none); its
  // dimensions and alignment may be set directly.
  Label* label() const { return label_.label(); }

 private:
  void styleChanged();

  TextStyle style_;
  StyledLabel label_;
};

}  // namespace engine::ui
