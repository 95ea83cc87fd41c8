#pragma once

#include <string>

#include "engine/render/menu/SpriteMenuItem.h"

namespace engine {

// A sprite item whose pictures load through the texture cache; "" means no picture for that
// state, and a missing file shows the placeholder.
class ImageMenuItem : public SpriteMenuItem {
 public:
  static ImageMenuItem* create(const std::string& normalPath, const std::string& selectedPath,
                               const std::string& disabledPath = "", Callback callback = nullptr);
  static ImageMenuItem* create(const std::string& normalPath, const std::string& selectedPath,
                               Callback callback);
  bool initWithFiles(const std::string& normalPath, const std::string& selectedPath,
                     const std::string& disabledPath, Callback callback);
};

}  // namespace engine
