#pragma once

#include <functional>

#include "engine/core/Object.h"
#include "engine/scene/Node.h"

namespace engine {

// Something a menu can select and activate. Anchor (0.5, 0.5).
class MenuItem : public Node {
 public:
  using Callback = std::function<void(Object* sender)>;

  static MenuItem* create(Callback callback = nullptr);
  MenuItem();
  bool init() override;
  virtual bool initWithCallback(Callback callback);

  virtual void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isEnabled() const { return enabled_; }
  bool isSelected() const { return selected_; }
  virtual void select() { selected_ = true; }
  virtual void unselect() { selected_ = false; }
  // Calls the callback with this item as the sender; a disabled item does nothing.
  virtual void activate();

  void setCallback(Callback callback) { callback_ = std::move(callback); }

 private:
  Callback callback_;
  bool enabled_ = true;
  bool selected_ = false;
};

}  // namespace engine
