/*
 * Builds a control from a nine-slice picture and an optional label, both held as children and in
 * counted pointers. The preferred size drives the layout: fit() passes it to the button and the
 * background and centres both children, and it runs again when the size changes or the label first
 * appears.
 */
#include "engine/ext/ControlButton.h"

namespace engine::ext {

ControlButton* ControlButton::create(NineSlice* background, const std::string& title) {
  ControlButton* button = new (std::nothrow) ControlButton();
  if (button && button->init(background, title)) {
    button->autorelease();
    return button;
  }
  // Serves both failures: deleting null after a failed allocation does nothing.
  delete button;
  return nullptr;
}

ControlButton* ControlButton::create(const std::string& backgroundFile, const std::string& title) {
  return create(NineSlice::create(backgroundFile), title);
}

bool ControlButton::init() { return init(nullptr, ""); }

bool ControlButton::init(NineSlice* background, const std::string& title) {
  if (!Control::init()) return false;
  // A slice without a picture stands in for a null background, because fit() uses background_
  // unchecked.
  background_ = background ? background : NineSlice::create("");
  if (!background_) return false;
  // The background is the button's picture: a child below anything the owner adds.
  addChild(background_.get(), -1);
  preferredSize_ = background_->originalSize();
  fit();
  setTitle(title);
  return true;
}

void ControlButton::setTitle(const std::string& title) {
  title_ = title;
  // An empty title creates no label, but it does blank one that already exists.
  if (!titleLabel_ && title.empty()) return;
  if (!titleLabel_) {
    titleLabel_ = Label::createSystem(title, "", 24.f);
    if (!titleLabel_) return;
    addChild(titleLabel_.get(), 1);
    fit();
  }
  titleLabel_->setText(title);
}

void ControlButton::setPreferredSize(const Size& size) {
  preferredSize_ = size;
  fit();
}

void ControlButton::fit() {
  setContentSize(preferredSize_);
  background_->setPreferredSize(preferredSize_);
  background_->setPosition(preferredSize_.width / 2.f, preferredSize_.height / 2.f);
  if (titleLabel_) titleLabel_->setPosition(preferredSize_.width / 2.f, preferredSize_.height / 2.f);
}

}  // namespace engine::ext
