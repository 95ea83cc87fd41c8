#pragma once

#include "engine/render/label/Label.h"
#include "engine/ui/TextStyle.h"

namespace engine::ui {

// Keeps an engine label showing a style. Fonts are fixed when a label is made, so a change of
// font or size makes a new one.
class StyledLabel {
 public:
  // The label to show now: the same one updated, or a new one when `changed` says so.
  Label* apply(const TextStyle& style, bool& changed);
  Label* label() const { return label_.get(); }

 private:
  RefPtr<Label> label_;
  std::string font_;
  float size_ = 0.f;
  bool bitmapFont_ = false;
};

}  // namespace engine::ui
