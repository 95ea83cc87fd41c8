#pragma once

#include <string>

#include "engine/ext/Control.h"
#include "engine/scene/Sprite.h"

namespace engine::ext {

// A horizontal slider: a track picture, a progress picture shown up to the value and a thumb.
// Touching or dragging along it moves the value and fires value-changed.
class Slider : public Control {
 public:
  static Slider* create(const std::string& backgroundFile, const std::string& progressFile,
                        const std::string& thumbFile);
  bool init() override;
  bool init(const std::string& backgroundFile, const std::string& progressFile, const std::string& thumbFile);

  // Clamped to the range; fires value-changed when it changes.
  void setValue(float value);
  float getValue() const { return value_; }
  void setMinimumValue(float minimum);
  void setMaximumValue(float maximum);
  float minimumValue() const { return minimum_; }
  float maximumValue() const { return maximum_; }
  Sprite* thumb() const { return thumb_.get(); }

 protected:
  void tracked(Touch* touch) override;

 private:
  void place();

  RefPtr<Sprite> background_, progress_, thumb_;
  float value_ = 0.f;
  float minimum_ = 0.f;
  float maximum_ = 1.f;
};

}  // namespace engine::ext
