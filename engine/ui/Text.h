#pragma once

#include <string>

#include "engine/ui/TextStyle.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

// A TTF text. It keeps its string and style; drawing glyphs waits for the engine's labels
// (see styleChanged). With dimensions set, its size is the dimensions.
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

 protected:
  // Where a label is laid out again once the engine draws text.
  virtual void styleChanged();

 private:
  TextStyle style_;
};

// A bitmap-font text: not a Text, with the same string and style and a glyph atlas picture.
class TextBMFont : public Widget {
 public:
  static TextBMFont* create(const std::string& text = "", const std::string& fontFile = "");
  bool init() override;

  void setString(const std::string& text) { style_.text = text; }
  const std::string& getString() const { return style_.text; }
  void setFontFile(const std::string& path) { fontFile_ = path; }
  const std::string& fontFile() const { return fontFile_; }
  void setDimensions(const Size& dimensions);
  void setAlignment(HAlign h, VAlign v);
  const TextStyle& style() const { return style_; }

 private:
  TextStyle style_;
  std::string fontFile_;
};

}  // namespace engine::ui
