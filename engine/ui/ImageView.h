#pragma once

#include <string>

#include "engine/scene/Sprite.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

// One picture; its size is the picture's.
class ImageView : public Widget {
 public:
  static ImageView* create(const std::string& picture = "");
  bool init() override;
  bool init(const std::string& picture);

  // Replaces the picture and the size (kept when the new one is missing).
  void setPicture(const std::string& path);
  const std::string& picture() const { return path_; }
  bool showsPicture() const;

 private:
  std::string path_;
  RefPtr<Sprite> sprite_;
};

}  // namespace engine::ui
