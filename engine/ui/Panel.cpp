/*
 * Keeps a colour fill and a picture matched to the widget's box. Setters store their value and
 * then refresh the part concerned, and drawing is wrapped in a clip rectangle when clipping
 * applies.
 */
#include "engine/ui/Panel.h"

#include <algorithm>

#include "engine/scene/Renderer.h"
#include "engine/ui/Picture.h"

namespace engine::ui {

Panel* Panel::create() { return createObject<Panel>(); }

bool Panel::init() {
  if (!Widget::init()) return false;
  fill_ = ColorLayer::create();
  picture_ = makePicture("");
  if (!fill_ || !picture_) return false;
  fill_->setVisible(false);
  fill_->setContentSize(contentSize_);
  addPart(fill_.get());
  addPart(picture_.get());
  return true;
}

void Panel::setBackgroundColor(const Rgb8& color) {
  hasFill_ = true;
  fillColor_ = color;
  refreshFill();
}

void Panel::clearBackgroundColor() {
  hasFill_ = false;
  refreshFill();
}

void Panel::setBackgroundOpacity(int opacity) {
  fillOpacity_ = static_cast<uint8_t>(std::clamp(opacity, 0, 255));
  refreshFill();
}

void Panel::refreshFill() {
  fill_->setFill(Rgba8(fillColor_, fillOpacity_));
  fill_->setVisible(hasFill_);
}

void Panel::setPicture(const std::string& path) {
  picturePath_ = path;
  showPicture(picture_.get(), path);
  fitPicture();
}

void Panel::setContentSize(const Size& size) {
  Widget::setContentSize(size);
  // The parts do not exist until `init` has made them, so an earlier size change stops here;
  // `init` gives the fill the current size itself.
  if (!fill_) return;
  fill_->setContentSize(size);
  fitPicture();
}

void Panel::fitPicture() {
  const Size natural = pictureSize(picture_.get());
  // An empty or placeholder picture reports 0 × 0, which would mean dividing by zero below.
  if (natural.width <= 0.f || natural.height <= 0.f) return;
  // The axes scale separately, without keeping proportions: a 50 × 20 picture in a 200 × 100 box
  // is scaled by 4 and 5.
  picture_->setScale(contentSize_.width / natural.width, contentSize_.height / natural.height);
}

void Panel::visit(Renderer& renderer, const Affine& parentToWorld) {
  // Asks the virtual `clipsTouches` rather than the `clipping_` flag, so a subclass can force
  // clipping.
  if (!clipsTouches() || !visible_) {
    Widget::visit(renderer, parentToWorld);
    return;
  }
  const Affine world = toParentTransform().then(parentToWorld);
  renderer.pushClipRect(world.applyToRect(Rect(0.f, 0.f, contentSize_.width, contentSize_.height)));
  Widget::visit(renderer, parentToWorld);
  // Must balance the push above, or whatever is drawn next would be clipped to this panel too.
  renderer.popClip();
}

}  // namespace engine::ui
