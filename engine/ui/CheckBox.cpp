/*
 * Draws a switch from five sprites: three backgrounds (normal, pressed, disabled) and two crosses
 * (normal, disabled). init() creates them empty, setPictures() fills them, and refreshLook()
 * derives their visibility from selected_ and the widget's bright and highlighted state. Both
 * setSelected() and releasedInside() change selected_ and then refresh, but the handler is called
 * from releasedInside() alone.
 */
#include "engine/ui/CheckBox.h"

#include "engine/ui/Picture.h"

namespace engine::ui {

CheckBox* CheckBox::create(const std::string& background, const std::string& backgroundSelected,
                           const std::string& cross, const std::string& backgroundDisabled,
                           const std::string& crossDisabled) {
  CheckBox* box = createObject<CheckBox>();
  if (box) box->setPictures(background, backgroundSelected, cross, backgroundDisabled, crossDisabled);
  return box;
}

bool CheckBox::init() {
  if (!Widget::init()) return false;
  setAnchor(Vec2(0.5f, 0.5f));
  setTouchEnabled(true);
  for (RefPtr<Sprite>* slot :
       {&background_, &backgroundSelected_, &cross_, &backgroundDisabled_, &crossDisabled_}) {
    *slot = makePicture("");
    addPart(slot->get());
  }
  refreshLook();
  return true;
}

void CheckBox::setPictures(const std::string& background, const std::string& backgroundSelected,
                           const std::string& cross, const std::string& backgroundDisabled,
                           const std::string& crossDisabled) {
  showPicture(background_.get(), background);
  showPicture(backgroundSelected_.get(), backgroundSelected);
  showPicture(cross_.get(), cross);
  showPicture(backgroundDisabled_.get(), backgroundDisabled);
  showPicture(crossDisabled_.get(), crossDisabled);
  // The normal background alone decides the size; without one the size stays as it was.
  if (hasPicture(background_.get())) setContentSize(pictureSize(background_.get()));
  refreshLook();
}

void CheckBox::setSelected(bool selected) {
  selected_ = selected;
  refreshLook();
}

void CheckBox::refreshLook() {
  if (!background_) return;
  const bool bright = isBright();
  // Without a pressed picture this stays false, so the normal background remains. The three
  // background conditions exclude each other, leaving exactly one background sprite visible.
  const bool pressed = bright && isHighlighted() && hasPicture(backgroundSelected_.get());
  background_->setVisible(bright && !pressed);
  backgroundSelected_->setVisible(pressed);
  cross_->setVisible(bright && selected_);
  backgroundDisabled_->setVisible(!bright);
  crossDisabled_->setVisible(!bright && selected_);
}

void CheckBox::releasedInside() {
  selected_ = !selected_;
  refreshLook();
  if (selectHandler_) {
    // The copy keeps the running function alive if it replaces the box's handler through
    // setSelectHandler(). The state and pictures are already updated, so the handler sees the new
    // value in isSelected().
    SelectHandler handler = selectHandler_;
    handler(this, selected_);
  }
}

}  // namespace engine::ui
