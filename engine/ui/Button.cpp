/*
 * Shows a button as three picture sprites stacked at its centre, one of them visible at a time,
 * plus a title label created on demand. init() makes the sprites the other methods rely on.
 * refreshLook() turns the widget's bright and highlighted state into a look and a zoom target;
 * zoomTo() and stepZoom() move zoom_ toward that target, and centrePictures() writes position and
 * zoom to the sprites.
 */
#include "engine/ui/Button.h"

#include <algorithm>

#include "engine/ui/Picture.h"

namespace engine::ui {
namespace {

constexpr float kPressedZoom = 1.1f;
constexpr float kZoomSeconds = 0.05f;
const char* const kZoomKey = "ui.button.zoom";

Sprite* centredPicture(const std::string& path) {
  Sprite* sprite = makePicture(path);
  sprite->setAnchor(Vec2(0.5f, 0.5f));
  return sprite;
}

}  // namespace

Button* Button::create(const std::string& normal, const std::string& pressed, const std::string& disabled) {
  Button* button = new (std::nothrow) Button();
  if (button && button->init(normal, pressed, disabled)) {
    button->autorelease();
    return button;
  }
  delete button;
  return nullptr;
}

bool Button::init() { return init("", "", ""); }

bool Button::init(const std::string& normal, const std::string& pressed, const std::string& disabled) {
  if (!Widget::init()) return false;
  setAnchor(Vec2(0.5f, 0.5f));
  setTouchEnabled(true);
  title_.hAlign = HAlign::Center;
  title_.vAlign = VAlign::Center;
  // The sprites must exist before setPictures(), which hands them to showPicture() and may centre
  // them.
  normal_ = centredPicture("");
  pressed_ = centredPicture("");
  disabled_ = centredPicture("");
  addPart(normal_.get());
  addPart(pressed_.get());
  addPart(disabled_.get());
  setPictures(normal, pressed, disabled);
  return true;
}

void Button::setPictures(const std::string& normal, const std::string& pressed, const std::string& disabled) {
  normalPath_ = normal;
  pressedPath_ = pressed;
  disabledPath_ = disabled;
  showPicture(normal_.get(), normal);
  showPicture(pressed_.get(), pressed);
  showPicture(disabled_.get(), disabled);
  // setContentSize() centres the pictures itself; without a normal picture the size stays and only
  // the centring is needed.
  if (hasPicture(normal_.get())) {
    setContentSize(pictureSize(normal_.get()));
  } else {
    centrePictures();
  }
  refreshLook();
}

void Button::setTitleText(const std::string& text) {
  title_.text = text;
  showTitle();
}

void Button::setTitleFont(const std::string& font) {
  title_.font = font;
  showTitle();
}

void Button::setTitleFontSize(float size) {
  title_.fontSize = size;
  showTitle();
}

void Button::setTitleColor(const Rgb8& color) {
  title_.color = color;
  showTitle();
}

void Button::showTitle() {
  // No label until there is something to say: most buttons carry their text in the picture.
  if (!titleLabel() && title_.text.empty()) return;
  // Read before apply(), which may put another label in its place; null for the first title.
  Label* old = titleLabel();
  bool changed = false;
  Label* label = titleLabel_.apply(title_, changed);
  if (changed && label) {
    label->setAnchor(Vec2(0.5f, 0.5f));
    replacePart(old, label);
  }
  centrePictures();
}

void Button::setContentSize(const Size& size) {
  Widget::setContentSize(size);
  // An early call, before init() has made the sprites, has nothing to centre.
  if (normal_) centrePictures();
}

void Button::centrePictures() {
  const Vec2 centre(contentSize_.width / 2.f, contentSize_.height / 2.f);
  for (Sprite* sprite : {normal_.get(), pressed_.get(), disabled_.get()}) {
    sprite->setPosition(centre);
    sprite->setScale(zoom_);
  }
  // Only the position is set, so the title keeps its scale while the pictures zoom.
  if (Label* label = titleLabel()) label->setPosition(centre);
}

void Button::refreshLook() {
  if (!normal_) return;
  if (!isBright()) {
    look_ = hasPicture(disabled_.get()) ? Look::Disabled : Look::Normal;
  } else if (isHighlighted() && hasPicture(pressed_.get())) {
    look_ = Look::Pressed;
  } else {
    look_ = Look::Normal;
  }
  normal_->setVisible(look_ == Look::Normal);
  pressed_->setVisible(look_ == Look::Pressed);
  disabled_->setVisible(look_ == Look::Disabled);
  // Follows the highlight and not look_, so a button without a pressed picture can still zoom.
  zoomTo(zoomOnPress_ && isHighlighted() ? kPressedZoom : 1.f);
}

void Button::zoomTo(float target) {
  if (target == zoomTarget_) return;
  // Starting from the current zoom avoids a jump when the target flips midway: let go at 1.04, it
  // shrinks from 1.04 to 1.
  zoomFrom_ = zoom_;
  zoomTarget_ = target;
  zoomElapsed_ = 0.f;
  if (!isRunning()) {
    // Outside a running scene the whole duration is taken in one step, which lands on the target
    // at once.
    stepZoom(kZoomSeconds);
    return;
  }
  schedule([this](float dt) { stepZoom(dt); }, 0.f, kZoomKey);
}

void Button::stepZoom(float dt) {
  zoomElapsed_ = std::min(kZoomSeconds, zoomElapsed_ + dt);
  // Linear in time: 0.02 s into a press from rest gives 1 + 0.1 * (0.02 / 0.05) = 1.04.
  zoom_ = zoomFrom_ + (zoomTarget_ - zoomFrom_) * (zoomElapsed_ / kZoomSeconds);
  if (zoomElapsed_ >= kZoomSeconds) {
    zoom_ = zoomTarget_;
    if (isScheduled(kZoomKey)) unschedule(kZoomKey);
  }
  centrePictures();
}

}  // namespace engine::ui
