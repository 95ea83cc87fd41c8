/*
 * Both text widgets hold a style and show it through an inner label. Their setters edit the style
 * and call `styleChanged`, which applies it, swaps the label in the widget when a new one was
 * made, and copies the label's size to the widget's box. `init` already does this once with the
 * default style, before the caller's text and font arrive.
 */
#include "engine/ui/Text.h"

namespace engine::ui {
namespace {

// Shows the style through the label and makes the box the label's: the dimensions when set
// (a height of 0 meaning the text's own), otherwise the text's natural size.
Label* showStyle(StyledLabel& styled, const TextStyle& style, Node*& replaced) {
  // Read before `apply`, which may put a new label in its place.
  Label* old = styled.label();
  bool changed = false;
  Label* label = styled.apply(style, changed);
  replaced = changed ? old : nullptr;
  if (label && changed) {
    // Only a new label needs placing: its lower-left corner goes to the widget's origin, so label
    // and box coincide.
    label->setAnchor(Vec2(0.f, 0.f));
    label->setPosition(0.f, 0.f);
  }
  // Null when the label was merely updated, which tells the callers that there is no part to
  // replace.
  return changed ? label : nullptr;
}

}  // namespace

Text* Text::create(const std::string& text, const std::string& font, float fontSize) {
  Text* label = createObject<Text>();
  if (!label) return nullptr;
  // The fields are written directly and applied once. Going through `setFontName` and
  // `setFontSize` could build a label for each.
  label->style_.text = text;
  label->style_.font = font;
  label->style_.fontSize = fontSize;
  label->styleChanged();
  return label;
}

bool Text::init() {
  if (!Widget::init()) return false;
  setAnchor(Vec2(0.5f, 0.5f));
  styleChanged();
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
  // Both alignments change before the single refresh, so the label is never laid out with only one
  // of them updated.
  style_.hAlign = h;
  style_.vAlign = v;
  styleChanged();
}

void Text::setDimensions(const Size& dimensions) {
  style_.dimensions = dimensions;
  styleChanged();
}

void Text::styleChanged() {
  Node* replaced = nullptr;
  if (Label* fresh = showStyle(label_, style_, replaced)) replacePart(replaced, fresh);
  // Runs after each style change, so a box size set from outside lasts only until the next one.
  if (label()) setContentSize(label()->contentSize());
}

TextBMFont* TextBMFont::create(const std::string& text, const std::string& fontFile) {
  TextBMFont* label = createObject<TextBMFont>();
  if (!label) return nullptr;
  label->style_.text = text;
  label->setFontFile(fontFile);
  return label;
}

bool TextBMFont::init() {
  if (!Widget::init()) return false;
  // The flag has no visible effect while the font name is empty, since the label then uses the
  // system font. Naming a font file later changes the font and so forces a new bitmap label.
  style_.bitmapFont = true;
  setAnchor(Vec2(0.5f, 0.5f));
  styleChanged();
  return true;
}

void TextBMFont::setFontFile(const std::string& path) {
  style_.font = path;
  style_.bitmapFont = true;
  styleChanged();
}

void TextBMFont::setString(const std::string& text) {
  style_.text = text;
  styleChanged();
}

void TextBMFont::setDimensions(const Size& dimensions) {
  style_.dimensions = dimensions;
  styleChanged();
}

void TextBMFont::setAlignment(HAlign h, VAlign v) {
  style_.hAlign = h;
  style_.vAlign = v;
  styleChanged();
}

// The same swap and box update as in `Text::styleChanged`, repeated because the two classes share
// no text base.
void TextBMFont::styleChanged() {
  Node* replaced = nullptr;
  if (Label* fresh = showStyle(label_, style_, replaced)) replacePart(replaced, fresh);
  if (label()) setContentSize(label()->contentSize());
}

}  // namespace engine::ui
