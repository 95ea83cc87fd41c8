/*
 * Draws a string by cutting one fixed-size cell per character out of a single picture and showing
 * each cell as a sprite. Setting the properties or the string ends in layOut, which drops the old
 * sprites and builds the row again from the stored text, texture and cell size. Each sprite is
 * held both in glyphs_ and among the widget's parts, so the two lists have to change together.
 */
#include "engine/ui/TextAtlas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/runtime/Director.h"
#include "engine/scene/TextureCache.h"

namespace engine::ui {

TextAtlas* TextAtlas::create(const std::string& text, const std::string& charPicture, float itemWidth,
                             float itemHeight, char startChar) {
  TextAtlas* atlas = createObject<TextAtlas>();
  if (atlas) atlas->setProperty(text, charPicture, itemWidth, itemHeight, startChar);
  return atlas;
}

bool TextAtlas::init() {
  if (!Widget::init()) return false;
  setAnchor(Vec2(0.5f, 0.5f));
  return true;
}

void TextAtlas::setProperty(const std::string& text, const std::string& charPicture, float itemWidth,
                            float itemHeight, char startChar) {
  picturePath_ = charPicture;
  // A negative size becomes 0, which layOut then treats as nothing to cut.
  itemWidth_ = std::max(0.f, itemWidth);
  itemHeight_ = std::max(0.f, itemHeight);
  startChar_ = startChar;
  texture_ = charPicture.empty() ? nullptr : Director::getInstance()->getTextureCache()->load(charPicture);
  text_ = text;
  layOut();
}

void TextAtlas::setString(const std::string& text) {
  text_ = text;
  layOut();
}

void TextAtlas::layOut() {
  // The parts go first, while glyphs_ still knows which sprites to remove.
  for (const RefPtr<Sprite>& glyph : glyphs_) removePart(glyph.get());
  glyphs_.clear();

  const bool usable = texture_ && !texture_->isPlaceholder() && itemWidth_ >= 1.f && itemHeight_ >= 1.f;
  if (!usable) {
    // Nothing can be cut: keep the box the string would take, so the layout around it holds.
    setContentSize(Size(itemWidth_ * static_cast<float>(text_.size()), itemHeight_));
    return;
  }
  const Size picture = texture_->size();
  const int columns = static_cast<int>(std::floor(picture.width / itemWidth_));
  const int rows = static_cast<int>(std::floor(picture.height / itemHeight_));
  const int cells = columns * rows;
  for (unsigned char c : text_) {
    // Going through unsigned char keeps codes above 127 positive. With start character '0' (48),
    // '7' (55) gives k = 7.
    const int k = static_cast<int>(c) - static_cast<int>(static_cast<unsigned char>(startChar_));
    if (k < 0 || k >= cells) {
      if (!warnedOutside_) {
        logAt(LogLevel::Warn, "text atlas %s: character '%c' is not in the picture", picturePath_.c_str(), c);
        warnedOutside_ = true;
      }
      continue;
    }
    // With 4 columns, k = 6 is column 2, row 1. The divisor cannot be 0 here: no columns means no
    // cells, and then every character was skipped above.
    const Rect cell(static_cast<float>(k % columns) * itemWidth_,
                    static_cast<float>(k / columns) * itemHeight_, itemWidth_, itemHeight_);
    Sprite* glyph = Sprite::create(texture_.get(), cell);
    glyph->setAnchor(Vec2(0.f, 0.f));
    // Placed by the number of glyphs already laid, not by the index in the text, so a skipped
    // character leaves no gap.
    glyph->setPosition(static_cast<float>(glyphs_.size()) * itemWidth_, 0.f);
    glyphs_.emplace_back(glyph);
    addPart(glyph);
  }
  setContentSize(Size(itemWidth_ * static_cast<float>(glyphs_.size()), itemHeight_));
}

}  // namespace engine::ui
