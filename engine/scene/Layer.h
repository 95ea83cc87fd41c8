#pragma once

#include "engine/core/Object.h"
#include "engine/input/Events.h"
#include "engine/scene/Node.h"

namespace engine {

enum class TouchMode { OneByOne, AllAtOnce };

// A window-sized node at (0, 0) whose anchor (0.5, 0.5) is ignored for placement, with
// switches for one built-in keyboard listener and one built-in touch listener, both bound
// to the layer at its scene-graph priority.
class Layer : public Node {
 public:
  static Layer* create();
  Layer();
  ~Layer() override;
  // Position (0, 0) and the window size.
  bool init() override;

  void setKeysEnabled(bool enabled);
  // Clean-up drops the listener; the switch then reads off and can be turned on again.
  bool isKeysEnabled() const { return keyListener_ && keyListener_->isRegistered(); }
  // Called for every key release the layer's listener gets (the back key is code 6).
  virtual void onKeyReleased(KeyCode code, Event* event) { keyReleased(code, event); }
  virtual void keyReleased(KeyCode code, Event* event) {}
  // Keys arrive on release only, so this is never called by the engine.
  virtual void keyPressed(KeyCode code, Event* event) {}

  void setTouchEnabled(bool enabled);
  bool isTouchEnabled() const { return touchListener_ && touchListener_->isRegistered(); }
  // OneByOne forwards the claim of touchBegan; AllAtOnce claims every touch without
  // swallowing. Changing it while touch is on rebuilds the listener.
  void setTouchMode(TouchMode mode);
  TouchMode touchMode() const { return touchMode_; }
  // On by default; applies to the OneByOne listener.
  void setSwallowing(bool swallowing);
  bool isSwallowing() const { return swallowing_; }
  virtual bool touchBegan(Touch* touch, Event* event) { return false; }
  virtual void touchMoved(Touch* touch, Event* event) {}
  virtual void touchEnded(Touch* touch, Event* event) {}
  virtual void touchCancelled(Touch* touch, Event* event) {}

 private:
  void installTouchListener();
  void removeTouchListener();

  RefPtr<KeyListener> keyListener_;
  RefPtr<TouchListener> touchListener_;
  bool swallowing_ = true;
  TouchMode touchMode_ = TouchMode::OneByOne;
};

}  // namespace engine
