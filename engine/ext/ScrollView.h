#pragma once

#include <string>

#include "engine/input/Events.h"
#include "engine/scene/Node.h"
#include "engine/ui/TouchReach.h"

namespace engine::ext {

class ScrollView;

// Told about every change of the content offset and of the zoom scale.
class ScrollViewDelegate {
 public:
  virtual ~ScrollViewDelegate() = default;
  virtual void didScroll(ScrollView* view) {}
  virtual void didZoom(ScrollView* view) {}
};

// A view onto a container node, clipped to the view's world rectangle. The container's
// position is the content offset. It owns a swallowing listener, and its touch handlers are
// public so an owner that removed that listener can forward its own touches.
class ScrollView : public Node, public ui::TouchClip {
 public:
  enum class Direction { Horizontal, Vertical, Both };

  // A null container gets an empty node made for it.
  static ScrollView* create(const Size& viewSize, Node* container = nullptr);
  bool init() override;
  bool init(const Size& viewSize, Node* container);

  Node* getContainer() const { return container_.get(); }
  void setContainer(Node* container);
  void setViewSize(const Size& size);
  const Size& getViewSize() const { return contentSize_; }
  // Sizes the container, not the view.
  void setContentSize(const Size& size) override;
  Size getContentSize() const;

  // Into the container. Node::addChild is not virtual: call these through a ScrollView pointer.
  void addChild(Node* child);
  void addChild(Node* child, int localZ);
  void addChild(Node* child, int localZ, int tag);
  void addChild(Node* child, int localZ, const std::string& name);

  void setDirection(Direction direction) { direction_ = direction; }
  Direction getDirection() const { return direction_; }
  void setBounce(bool bounce) { bounce_ = bounce; }
  bool isBounce() const { return bounce_; }
  // Adds or removes the view's own listener.
  void setTouchEnabled(bool enabled);
  bool isTouchEnabled() const { return touchEnabled_; }
  // Not retained.
  void setDelegate(ScrollViewDelegate* delegate) { delegate_ = delegate; }
  ScrollViewDelegate* getDelegate() const { return delegate_; }

  // The container's position. Setting it stops a running offset animation and never clamps;
  // animated means over 0.15 s.
  Vec2 getContentOffset() const;
  void setContentOffset(const Vec2& offset, bool animated = false);
  // Linear over `seconds`, ending exactly at `offset`.
  void animateContentOffset(const Vec2& offset, float seconds);
  // Per axis: view − content (at most 0), and 0.
  Vec2 minContainerOffset() const;
  Vec2 maxContainerOffset() const { return Vec2(0.f, 0.f); }

  // Within the minimum and maximum scale (both 1 until set).
  void setZoomScale(float scale, bool animated = false);
  float getZoomScale() const;
  void setMinScale(float scale) { minScale_ = scale; }
  void setMaxScale(float scale) { maxScale_ = scale; }

  bool isDragging() const { return dragging_; }
  bool isTouchMoved() const { return touchMoved_; }
  bool isDecelerating() const;

  bool onTouchBegan(Touch* touch, Event* event);
  void onTouchMoved(Touch* touch, Event* event);
  void onTouchEnded(Touch* touch, Event* event);
  void onTouchCancelled(Touch* touch, Event* event);

  bool clipsTouches() const override { return true; }
  void visit(Renderer& renderer, const Affine& parentToWorld) override;
  void onExit() override;

 private:
  void moveContainer(const Vec2& offset);
  Vec2 clamped(const Vec2& offset) const;
  Vec2 alongDirection(const Vec2& delta) const;
  void stopOffsetAnimation();
  void stepOffsetAnimation(float dt);
  void decelerate(float dt);
  void settleIntoRange();

  RefPtr<Node> container_;
  RefPtr<TouchListener> listener_;
  ScrollViewDelegate* delegate_ = nullptr;
  Direction direction_ = Direction::Vertical;
  bool bounce_ = true;
  bool touchEnabled_ = true;
  bool tracking_ = false;
  bool dragging_ = false;
  bool touchMoved_ = false;
  Vec2 touchStart_;
  Vec2 velocity_;
  float minScale_ = 1.f;
  float maxScale_ = 1.f;
  Vec2 animationFrom_, animationTo_;
  double animationSeconds_ = 0.0;
  double animationElapsed_ = 0.0;
};

}  // namespace engine::ext
