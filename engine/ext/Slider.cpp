/*
 * Turns touches along a track into a value and shows it as a thumb position and a cropped progress
 * picture. Touches and range changes both end in setValue, which clamps, has place() update the
 * pictures and then fires value-changed if the value differs. A handler therefore finds the thumb
 * already moved.
 */
#include "engine/ext/Slider.h"

#include <algorithm>
#include <cmath>

namespace engine::ext {

Slider* Slider::create(const std::string& backgroundFile, const std::string& progressFile,
                       const std::string& thumbFile) {
  Slider* slider = new (std::nothrow) Slider();
  if (slider && slider->init(backgroundFile, progressFile, thumbFile)) {
    slider->autorelease();
    return slider;
  }
  delete slider;
  return nullptr;
}

bool Slider::init() { return init("", "", ""); }

bool Slider::init(const std::string& backgroundFile, const std::string& progressFile,
                  const std::string& thumbFile) {
  if (!Control::init()) return false;
  auto load = [](const std::string& file) { return file.empty() ? Sprite::create() : Sprite::create(file); };
  background_ = load(backgroundFile);
  progress_ = load(progressFile);
  thumb_ = load(thumbFile);
  background_->setAnchor(Vec2(0.f, 0.f));
  progress_->setAnchor(Vec2(0.f, 0.f));
  addChild(background_.get(), -3);
  addChild(progress_.get(), -2);
  addChild(thumb_.get(), -1);
  setContentSize(background_->contentSize());
  place();
  return true;
}

void Slider::setMinimumValue(float minimum) {
  minimum_ = minimum;
  // A minimum above the maximum drags the maximum along, since std::clamp needs its bounds in
  // order: 5 set on 0..1 gives 5..5 and the value 5.
  maximum_ = std::max(maximum_, minimum_);
  setValue(value_);
}

void Slider::setMaximumValue(float maximum) {
  maximum_ = maximum;
  minimum_ = std::min(minimum_, maximum_);
  setValue(value_);
}

void Slider::setValue(float value) {
  // std::clamp could let a NaN through, and NaN differs from itself, so repeated calls would keep
  // counting as changes.
  const float clamped = std::isnan(value) ? minimum_ : std::clamp(value, minimum_, maximum_);
  const bool changed = clamped != value_;
  value_ = clamped;
  place();
  if (changed) fire(kValueChanged);
}

void Slider::place() {
  const float span = maximum_ - minimum_;
  const float fraction = span > 0.f ? (value_ - minimum_) / span : 0.f;
  const Size track = contentSize();
  thumb_->setPosition(track.width * fraction, track.height / 2.f);
  const Size whole = progress_->texture() ? progress_->texture()->size() : Size();
  // Cropping from the left edge: at fraction 0.25 a texture 200 wide shows its first 50.
  if (whole.width > 0.f) progress_->setTextureRect(Rect(0.f, 0.f, whole.width * fraction, whole.height));
}

void Slider::tracked(Touch* touch) {
  const float width = contentSize().width;
  if (width <= 0.f) return;
  const float x = std::clamp(toLocal(touch->getLocation()).x, 0.f, width);
  setValue(minimum_ + (maximum_ - minimum_) * x / width);
}

}  // namespace engine::ext
