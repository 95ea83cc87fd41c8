/*
 * Reuses one label while the font choice stays the same and makes another when it differs, then
 * applies the text, dimensions, alignment and colour.
 */
#include "engine/ui/StyledLabel.h"

namespace engine::ui {

Label* StyledLabel::apply(const TextStyle& style, bool& changed) {
  changed = !label_ || style.font != font_ || style.fontSize != size_ || style.bitmapFont != bitmapFont_;
  if (changed) {
    // An empty font name wins over the bitmap flag and gives a system-font label.
    Label* fresh = style.font.empty() ? Label::createSystem(style.text, "", style.fontSize)
                   : style.bitmapFont ? Label::createBitmap(style.text, style.font)
                                      : Label::createTTF(style.text, style.font, style.fontSize);
    // The remembered font is not updated when creation fails, so the next call tries again.
    if (!fresh) return label_.get();
    label_ = fresh;
    font_ = style.font;
    size_ = style.fontSize;
    bitmapFont_ = style.bitmapFont;
  }
  label_->setText(style.text);
  label_->setDimensions(style.dimensions);
  label_->setAlignment(style.hAlign, style.vAlign);
  label_->setTextColor(Rgba8(style.color, 255));
  return label_.get();
}

}  // namespace engine::ui
