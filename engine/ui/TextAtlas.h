#pragma once

#include <string>

#include "engine/scene/Sprite.h"
#include "engine/scene/Texture.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

// Characters drawn from a character picture: glyph k = character − start character, cut row
// by row in cells of item width × height, laid in one row from the left.
class TextAtlas : public Widget {
 public:
  static TextAtlas* create(const std::string& text, const std::string& charPicture, float itemWidth,
                           float itemHeight, char startChar);
  bool init() override;

  // Characters outside the picture are skipped (logged once per atlas).
  void setString(const std::string& text);
  const std::string& getString() const { return text_; }
  void setProperty(const std::string& text, const std::string& charPicture, float itemWidth, float itemHeight,
                   char startChar);
  const std::string& charPicture() const { return picturePath_; }
  float itemWidth() const { return itemWidth_; }
  float itemHeight() const { return itemHeight_; }
  char startChar() const { return startChar_; }
  // Glyphs laid for the current string.
  size_t glyphCount() const { return glyphs_.size(); }

 private:
  void layOut();

  std::string text_;
  std::string picturePath_;
  float itemWidth_ = 0.f;
  float itemHeight_ = 0.f;
  char startChar_ = '0';
  bool warnedOutside_ = false;
  RefPtr<Texture> texture_;
  std::vector<RefPtr<Sprite>> glyphs_;
};

}  // namespace engine::ui
