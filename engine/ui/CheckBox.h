/*
 * Declares a two-state widget that keeps its state in one flag and shows it through sprites, with
 * an optional callback for touches.
 */
#pragma once

#include <functional>
#include <string>

#include "engine/scene/Sprite.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

// A switch: an ended touch toggles it and reports the new state; code changes report nothing.
class CheckBox : public Widget {
 public:
  using SelectHandler = std::function<void(CheckBox* sender, bool selected)>;

  // Local files; "" = no picture for that state.
  static CheckBox* create(const std::string& background, const std::string& backgroundSelected,
                          const std::string& cross, const std::string& backgroundDisabled,
                          const std::string& crossDisabled);
  bool init() override;

  void setPictures(const std::string& background, const std::string& backgroundSelected,
                   const std::string& cross, const std::string& backgroundDisabled,
                   const std::string& crossDisabled);
  // Does not call the handler, so a handler can set the state back without re-entering itself.
  void setSelected(bool selected);
  bool isSelected() const { return selected_; }
  void setSelectHandler(SelectHandler handler) { selectHandler_ = std::move(handler); }

  // Which pictures show now.
  bool showsBackground() const { return background_->isVisible(); }
  // Like the other shows... queries, this dereferences its sprite, so init() must have run.
  bool showsBackgroundSelected() const { return backgroundSelected_->isVisible(); }
  bool showsCross() const { return cross_->isVisible(); }
  bool showsBackgroundDisabled() const { return backgroundDisabled_->isVisible(); }
  bool showsCrossDisabled() const { return crossDisabled_->isVisible(); }

 protected:
  void refreshLook() override;
  // Flips the state, refreshes the pictures, then calls the handler if one is set.
  void releasedInside() override;

 private:
  // Created once by init(); setPictures() changes what they show and keeps the sprite objects.
  RefPtr<Sprite> background_, backgroundSelected_, cross_, backgroundDisabled_, crossDisabled_;
  bool selected_ = false;
  // May be empty, in which case a touch still toggles the box.
  SelectHandler selectHandler_;
};

}  // namespace engine::ui
