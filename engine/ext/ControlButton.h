#pragma once

#include <string>

#include "engine/ext/Control.h"
#include "engine/ext/NineSlice.h"
#include "engine/render/label/Label.h"

namespace engine::ext {

// A control showing a nine-slice background, optionally with a title. Its preferred size is
// the background picture's until set.
class ControlButton : public Control {
 public:
  static ControlButton* create(NineSlice* background, const std::string& title = "");
  static ControlButton* create(const std::string& backgroundFile, const std::string& title = "");
  bool init() override;
  bool init(NineSlice* background, const std::string& title);

  void setPreferredSize(const Size& size);
  const Size& preferredSize() const { return preferredSize_; }
  NineSlice* background() const { return background_.get(); }
  // A title centred on the button in the default font; null label until one is set.
  void setTitle(const std::string& title);
  const std::string& title() const { return title_; }
  Label* titleLabel() const { return titleLabel_.get(); }

 private:
  void fit();

  RefPtr<NineSlice> background_;
  Size preferredSize_;
  std::string title_;
  RefPtr<Label> titleLabel_;
};

}  // namespace engine::ext
