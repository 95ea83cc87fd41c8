#include "engine/render/menu/MenuItem.h"

namespace engine {

MenuItem* MenuItem::create(Callback callback) {
  return createObjectWith<MenuItem>(&MenuItem::initWithCallback, std::move(callback));
}

MenuItem::MenuItem() { anchor_ = Vec2(0.5f, 0.5f); }

bool MenuItem::init() { return initWithCallback(nullptr); }

bool MenuItem::initWithCallback(Callback callback) {
  if (!Node::init()) return false;
  callback_ = std::move(callback);
  return true;
}

void MenuItem::activate() {
  if (!enabled_ || !callback_) return;
  // The callback may drop the last other reference to this item (or its menu), and may
  // replace its own callback while it runs.
  RefPtr<MenuItem> keepAlive(this);
  Callback callback = callback_;
  callback(this);
}

}  // namespace engine
