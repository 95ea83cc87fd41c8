#pragma once

#include <functional>
#include <vector>

#include "engine/input/Events.h"
#include "engine/scene/Node.h"

namespace engine::ui {

class ScrollView;

enum class TouchPhase { Began, Moved, Ended, Cancelled };

// Base of every layout widget: an engine node with enabled, bright, touch and swallow flags
// and its own one-by-one touch listener at its scene-graph priority. Its pictures are kept
// apart from its children, so tree walks and child counts see only what the owner added.
class Widget : public Node {
 public:
  using TouchHandler = std::function<void(Widget* sender, TouchPhase phase)>;

  static Widget* create();
  Widget();
  ~Widget() override;
  bool init() override;

  // Also sets this widget's own bright state (not its descendants').
  virtual void setEnabled(bool enabled);
  bool isEnabled() const { return enabled_; }
  virtual void setBright(bool bright);
  bool isBright() const { return bright_; }
  void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
  bool isTouchEnabled() const { return touchEnabled_; }
  void setSwallow(bool swallow);
  bool isSwallow() const { return swallow_; }
  // True while a claimed touch is inside the box.
  bool isHighlighted() const { return highlighted_; }

  // A new handler replaces the old one; an empty one clears it.
  void setTouchHandler(TouchHandler handler) { handler_ = std::move(handler); }

  // Whether a new touch at this world point would be claimed now.
  bool canClaimAt(const Vec2& world) const;
  // In the box and inside every clipping ancestor.
  bool reachesAt(const Vec2& world) const;

  void onEnter() override;
  void onExit() override;
  void updateDisplayed(uint8_t parentOpacity, const Rgb8& parentColor) override;
  void draw(Renderer& renderer, const Affine& toWorld) override;

 protected:
  // Pictures and labels drawn by the widget itself, in order, before its non-negative children.
  void addPart(Node* part);
  void removePart(Node* part);
  // Puts `fresh` where `old` was drawn (either may be null).
  void replacePart(Node* old, Node* fresh);
  // Called when the pressed or bright look may have changed.
  virtual void refreshLook() {}
  // A release inside the box, before the handler hears Ended.
  virtual void releasedInside() {}
  // Hooks for widgets that follow the claimed touch themselves (scroll views); each runs
  // before the handler hears the phase.
  virtual bool wantsTouch(const Touch* touch) const { return true; }
  virtual void claimedTouchBegan(Touch* touch) {}
  virtual void claimedTouchMoved(Touch* touch) {}
  virtual void claimedTouchEnded(Touch* touch, bool cancelled) {}

 private:
  bool touchBegan(Touch* touch);
  void touchMoved(Touch* touch);
  void touchEnded(Touch* touch, bool systemCancel);
  void setHighlighted(bool highlighted);
  void fire(TouchPhase phase);
  void dropTouch();

  bool enabled_ = true;
  bool bright_ = true;
  bool touchEnabled_ = false;
  bool swallow_ = true;
  bool highlighted_ = false;
  bool tracking_ = false;
  // The scroll view that took this widget's touch over, until the touch ends.
  RefPtr<ScrollView> handedTo_;
  TouchHandler handler_;
  RefPtr<TouchListener> listener_;
  std::vector<RefPtr<Node>> parts_;
};

}  // namespace engine::ui
