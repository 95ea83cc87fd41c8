#include "engine/ui/Text.h"

namespace engine::ui {

Text* Text::create(const std::string& text, const std::string& font, float fontSize) {
  Text* label = createObject<Text>();
  if (!label) return nullptr;
  label->style_.text = text;
  label->style_.font = font;
  label->style_.fontSize = fontSize;
  label->styleChanged();
  return label;
}

bool Text::init() {
  if (!Widget::init()) return false;
  setAnchor(Vec2(0.5f, 0.5f));
  return true;
}

void Text::setString(const std::string& text) {
  style_.text = text;
  styleChanged();
}

void Text::setFontName(const std::string& font) {
  style_.font = font;
  styleChanged();
}

void Text::setFontSize(float size) {
  style_.fontSize = size;
  styleChanged();
}

void Text::setTextColor(const Rgb8& color) {
  style_.color = color;
  styleChanged();
}

void Text::setHAlign(HAlign align) {
  style_.hAlign = align;
  styleChanged();
}

void Text::setVAlign(VAlign align) {
  style_.vAlign = align;
  styleChanged();
}

void Text::setAlignment(HAlign h, VAlign v) {
  style_.hAlign = h;
  style_.vAlign = v;
  styleChanged();
}

void Text::setDimensions(const Size& dimensions) {
  style_.dimensions = dimensions;
  styleChanged();
}

void Text::styleChanged() {
  if (style_.dimensions.width > 0.f || style_.dimensions.height > 0.f) setContentSize(style_.dimensions);
}

TextBMFont* TextBMFont::create(const std::string& text, const std::string& fontFile) {
  TextBMFont* label = createObject<TextBMFont>();
  if (!label) return nullptr;
  label->style_.text = text;
  label->fontFile_ = fontFile;
  return label;
}

bool TextBMFont::init() {
  if (!Widget::init()) return false;
  setAnchor(Vec2(0.5f, 0.5f));
  return true;
}

void TextBMFont::setDimensions(const Size& dimensions) {
  style_.dimensions = dimensions;
  if (dimensions.width > 0.f || dimensions.height > 0.f) setContentSize(dimensions);
}

void TextBMFont::setAlignment(HAlign h, VAlign v) {
  style_.hAlign = h;
  style_.vAlign = v;
}

}  // namespace engine::ui
