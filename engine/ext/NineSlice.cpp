/*
 * Draws a picture as nine sprites so that it stretches without distorting its corners. init loads
 * the texture, cutCells turns the insets into source rectangles, and placeCells positions and
 * scales the sprites for the current content size. Cutting comes before placing, because the
 * scales are divided by the source sizes; a size change needs just the placing. The sprites are
 * not child nodes, so draw visits them and updateDisplayed passes opacity and colour on by hand.
 */
#include "engine/ext/NineSlice.h"

#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/runtime/Director.h"
#include "engine/scene/TextureCache.h"

namespace engine::ext {
namespace {

// Lengths of the three bands along one axis for a total, corners kept or shrunk in proportion.
std::array<float, 3> bands(float first, float last, float total) {
  // Corners of 10 and 20 in a total of 100 give 10, 70, 20. A total of 15 is half the corners, so
  // it gives 5, 0, 10.
  const float corners = first + last;
  if (total >= corners) return {first, total - corners, last};
  const float shrink = corners > 0.f ? total / corners : 0.f;
  return {first * shrink, 0.f, last * shrink};
}

}  // namespace

NineSlice* NineSlice::create(const std::string& file, const Rect& capInsets) {
  NineSlice* slice = new (std::nothrow) NineSlice();
  if (slice && slice->init(file, capInsets)) {
    slice->autorelease();
    return slice;
  }
  delete slice;
  return nullptr;
}

bool NineSlice::init() { return init("", Rect()); }

bool NineSlice::init(const std::string& file, const Rect& capInsets) {
  if (!Node::init()) return false;
  setAnchor(Vec2(0.5f, 0.5f));
  file_ = file;
  // All nine are made even when there is no picture, since placeCells uses them unchecked. The
  // bottom-left anchor makes a cell's position its lower-left corner.
  for (RefPtr<Sprite>& cell : cells_) {
    cell = Sprite::create();
    cell->setAnchor(Vec2(0.f, 0.f));
  }
  if (!file.empty() && files().exists(file)) {
    texture_ = Director::getInstance()->getTextureCache()->load(file);
  } else if (!file.empty()) {
    logAt(LogLevel::Error, "nine-slice: missing picture %s", file.c_str());
  }
  insets_ = capInsets;
  cutCells();
  // Calls the base directly, because the override would place the cells as well, and that follows
  // below.
  Node::setContentSize(originalSize());
  placeCells();
  return true;
}

Size NineSlice::originalSize() const { return hasPicture() ? texture_->size() : Size(); }

void NineSlice::setCapInsets(const Rect& capInsets) {
  insets_ = capInsets;
  cutCells();
  placeCells();
}

void NineSlice::setContentSize(const Size& size) {
  Node::setContentSize(size);
  placeCells();
}

void NineSlice::cutCells() {
  if (!hasPicture()) return;
  const Size whole = originalSize();
  Rect centre = insets_;
  const bool fits = centre.origin.x >= 0.f && centre.origin.y >= 0.f && centre.size.width >= 0.f &&
                    centre.size.height >= 0.f && centre.origin.x + centre.size.width <= whole.width &&
                    centre.origin.y + centre.size.height <= whole.height;
  // An empty centre falls back to thirds silently, one that sticks out of the picture with a
  // warning. In a 90 × 60 picture the fallback is origin (30, 20), size 30 × 20.
  if (centre.size.width <= 0.f || centre.size.height <= 0.f || !fits) {
    if (centre.size.width > 0.f || centre.size.height > 0.f) {
      logAt(LogLevel::Warn, "nine-slice %s: insets outside the picture, using thirds", file_.c_str());
    }
    centre = Rect(whole.width / 3.f, whole.height / 3.f, whole.width / 3.f, whole.height / 3.f);
  }
  // Stored back so that placeCells works from the same cut as the sprites.
  insets_ = centre;
  const float xs[3] = {0.f, centre.origin.x, centre.origin.x + centre.size.width};
  const float ws[3] = {centre.origin.x, centre.size.width, whole.width - xs[2]};
  // Texture rows run down from the top; cells are numbered from the bottom row.
  const float ys[3] = {centre.origin.y + centre.size.height, centre.origin.y, 0.f};
  const float hs[3] = {whole.height - ys[0], centre.size.height, centre.origin.y};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      Sprite* cell = cells_[row * 3 + column].get();
      cell->setTexture(texture_.get());
      cell->setTextureRect(Rect(xs[column], ys[row], ws[column], hs[row]));
    }
  }
}

void NineSlice::placeCells() {
  const Size whole = originalSize();
  const Rect centre = insets_;
  const auto columns =
      bands(centre.origin.x, whole.width - centre.origin.x - centre.size.width, contentSize_.width);
  // Node space runs upwards, so the band under the picture's centre goes first.
  const auto rows =
      bands(whole.height - centre.origin.y - centre.size.height, centre.origin.y, contentSize_.height);
  float y = 0.f;
  for (int row = 0; row < 3; ++row) {
    float x = 0.f;
    for (int column = 0; column < 3; ++column) {
      const int index = row * 3 + column;
      placed_[index] = Rect(x, y, columns[column], rows[row]);
      Sprite* cell = cells_[index].get();
      const Size source = cell->textureRect().size;
      cell->setPosition(x, y);
      // Insets touching an edge leave cells of zero width or height, which would divide by zero
      // here. Otherwise a source 30 wide in a band of 75 gets scale 2.5.
      if (source.width > 0.f && source.height > 0.f) {
        cell->setScale(columns[column] / source.width, rows[row] / source.height);
      }
      x += columns[column];
    }
    y += rows[row];
  }
}

Rect NineSlice::cellRect(int index) const { return index >= 0 && index < 9 ? placed_[index] : Rect(); }

void NineSlice::updateDisplayed(uint8_t parentOpacity, const Rgb8& parentColor) {
  Node::updateDisplayed(parentOpacity, parentColor);
  for (RefPtr<Sprite>& cell : cells_) {
    // Cells are null until init has filled them. With a cascade switched off they get full opacity
    // or white instead of this node's value.
    if (cell)
      cell->updateDisplayed(opacityCascades_ ? displayedOpacity_ : 255,
                            colorCascades_ ? displayedColor_ : Rgb8::White);
  }
}

void NineSlice::draw(Renderer& renderer, const Affine& toWorld) {
  if (!hasPicture()) return;
  for (RefPtr<Sprite>& cell : cells_) cell->visit(renderer, toWorld);
}

}  // namespace engine::ext
