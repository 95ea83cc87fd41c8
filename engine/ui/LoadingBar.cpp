/*
 * Shows a slice of one picture, as wide as a percentage of it. Changing the percent, the direction
 * or the picture ends in `cut`, which trims the sprite's texture rectangle and moves the sprite,
 * while the widget's box keeps the size of the whole picture.
 */
#include "engine/ui/LoadingBar.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Picture.h"

namespace engine::ui {

LoadingBar* LoadingBar::create(const std::string& picture, float percent) {
  LoadingBar* bar = createObject<LoadingBar>();
  if (!bar) return nullptr;
  bar->setPicture(picture);
  bar->setPercent(percent);
  return bar;
}

bool LoadingBar::init() {
  if (!Widget::init()) return false;
  setAnchor(Vec2(0.5f, 0.5f));
  sprite_ = makePicture("");
  addPart(sprite_.get());
  return true;
}

void LoadingBar::setPercent(float percent) {
  // NaN is tested first because `std::clamp` would let it through.
  percent_ = std::isnan(percent) ? 0.f : std::clamp(percent, 0.f, 100.f);
  cut();
}

void LoadingBar::setDirection(Direction direction) {
  direction_ = direction;
  cut();
}

void LoadingBar::setPicture(const std::string& path) {
  path_ = path;
  showPicture(sprite_.get(), path);
  if (hasPicture(sprite_.get())) setContentSize(pictureSize(sprite_.get()));
  // `showPicture` shows the whole new picture, so the current percent has to be cut again.
  cut();
}

Rect LoadingBar::shownRect() const {
  const Size whole = pictureSize(sprite_.get());
  const float width = whole.width * percent_ / 100.f;
  // A 200-point picture at 25 percent from the right gives a width of 50 and a left edge of 150.
  // `cut` also places the sprite at x = 150, so the slice stays where it lies in the full picture.
  const float left = direction_ == Direction::Left ? 0.f : whole.width - width;
  return Rect(left, 0.f, width, whole.height);
}

void LoadingBar::cut() {
  if (!hasPicture(sprite_.get())) return;
  const Rect shown = shownRect();
  sprite_->setTextureRect(shown);
  sprite_->setPosition(shown.origin.x, 0.f);
}

}  // namespace engine::ui
