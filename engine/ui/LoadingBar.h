#pragma once

#include <string>

#include "engine/scene/Sprite.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

// A picture shown in part: percent of its width, cut (not squeezed) from the direction's side.
class LoadingBar : public Widget {
 public:
  enum class Direction { Left, Right };

  static LoadingBar* create(const std::string& picture = "", float percent = 100.f);
  bool init() override;

  // Clamped to 0…100.
  void setPercent(float percent);
  float getPercent() const { return percent_; }
  void setDirection(Direction direction);
  Direction direction() const { return direction_; }
  // Keeps the percent; the size becomes the picture's.
  void setPicture(const std::string& path);
  const std::string& picture() const { return path_; }
  // The part of the picture shown, in the picture's points (origin top-left).
  Rect shownRect() const;

 private:
  void cut();

  std::string path_;
  float percent_ = 100.f;
  Direction direction_ = Direction::Left;
  RefPtr<Sprite> sprite_;
};

}  // namespace engine::ui
