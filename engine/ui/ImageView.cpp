/*
 * Wraps one sprite in a widget that takes its size from the picture; init() creates the sprite,
 * and setPicture() fills it and resizes the widget.
 */
#include "engine/ui/ImageView.h"

#include "engine/ui/Picture.h"

namespace engine::ui {

ImageView* ImageView::create(const std::string& picture) {
  ImageView* view = new (std::nothrow) ImageView();
  if (view && view->init(picture)) {
    view->autorelease();
    return view;
  }
  delete view;
  return nullptr;
}

bool ImageView::init() { return init(""); }

bool ImageView::init(const std::string& picture) {
  if (!Widget::init()) return false;
  setAnchor(Vec2(0.5f, 0.5f));
  sprite_ = makePicture("");
  addPart(sprite_.get());
  // Comes after the sprite is created, because setPicture() passes it on to be filled.
  setPicture(picture);
  return true;
}

void ImageView::setPicture(const std::string& path) {
  // Remembers the requested path even when no picture results, so picture() can name a file while
  // showsPicture() is false.
  path_ = path;
  showPicture(sprite_.get(), path);
  if (hasPicture(sprite_.get())) setContentSize(pictureSize(sprite_.get()));
}

bool ImageView::showsPicture() const { return hasPicture(sprite_.get()); }

}  // namespace engine::ui
