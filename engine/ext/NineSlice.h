#pragma once

#include <array>
#include <string>

#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture.h"

namespace engine::ext {

// A picture cut into nine cells: stretching it keeps the corners, stretches the edges along
// one axis and the centre along both. A size smaller than two corners shrinks the corners in
// proportion.
class NineSlice : public Node {
 public:
  // `capInsets` is the centre cell in the picture's points (origin top-left, y down); an empty
  // rectangle means the picture's thirds. A missing file is logged once, draws nothing and
  // keeps the size given.
  static NineSlice* create(const std::string& file, const Rect& capInsets = Rect());
  bool init() override;
  bool init(const std::string& file, const Rect& capInsets);

  void setPreferredSize(const Size& size) { setContentSize(size); }
  const Size& preferredSize() const { return contentSize(); }
  void setContentSize(const Size& size) override;
  void setCapInsets(const Rect& capInsets);
  const Rect& capInsets() const { return insets_; }
  // The picture's own size (0 × 0 when it is missing).
  Size originalSize() const;
  bool hasPicture() const { return texture_ && !texture_->isPlaceholder(); }

  // Cell i (0…8, bottom row first, left to right) in node space.
  Rect cellRect(int index) const;

  void updateDisplayed(uint8_t parentOpacity, const Rgb8& parentColor) override;
  void draw(Renderer& renderer, const Affine& toWorld) override;

 private:
  void cutCells();
  void placeCells();

  std::string file_;
  Rect insets_;
  RefPtr<Texture> texture_;
  std::array<RefPtr<Sprite>, 9> cells_;
  std::array<Rect, 9> placed_;
};

}  // namespace engine::ext
