#pragma once

#include <functional>
#include <vector>

#include "engine/input/Events.h"
#include "engine/scene/Node.h"

namespace engine::ext {

// Control events, as bit flags.
enum ControlEvent : unsigned {
  kTouchDown = 1u << 0,
  kDragInside = 1u << 1,
  kDragOutside = 1u << 2,
  kDragEnter = 1u << 3,
  kDragExit = 1u << 4,
  kTouchUpInside = 1u << 5,
  kTouchUpOutside = 1u << 6,
  kTouchCancel = 1u << 7,
  kValueChanged = 1u << 8,
};
using ControlEvents = unsigned;

// A touch control with its own swallowing one-by-one listener at its scene-graph priority. It
// claims a touch when enabled, in the running scene, visible with every ancestor, and the point
// lies in its box and inside every clipping ancestor.
class Control : public Node {
 public:
  using Handler = std::function<void(Control* sender, ControlEvent event)>;

  bool init() override;

  // Each handler hears the events of its mask, one event per call.
  void addHandler(ControlEvents events, Handler handler);
  // Takes these events off every handler.
  void removeHandlers(ControlEvents events);

  // Disabled: refuses new touches; the look does not change.
  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isEnabled() const { return enabled_; }
  void setSelected(bool selected) { selected_ = selected; }
  bool isSelected() const { return selected_; }
  bool isHighlighted() const { return highlighted_; }

  // In the box and inside every clipping ancestor.
  bool isTouchInside(const Touch* touch) const;

  void onEnter() override;
  void onExit() override;

 protected:
  void fire(ControlEvent event);
  virtual void setHighlighted(bool highlighted) { highlighted_ = highlighted; }
  // For controls that follow the finger (sliders): the claimed touch at began and each move.
  virtual void tracked(Touch* touch) {}

 private:
  bool touchBegan(Touch* touch);
  void touchMoved(Touch* touch);
  void touchEnded(Touch* touch);
  void touchCancelled();

  struct Entry {
    ControlEvents events;
    Handler handler;
  };
  std::vector<Entry> handlers_;
  RefPtr<TouchListener> listener_;
  bool enabled_ = true;
  bool selected_ = false;
  bool highlighted_ = false;
  bool tracking_ = false;
};

}  // namespace engine::ext
