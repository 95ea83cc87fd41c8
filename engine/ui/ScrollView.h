#pragma once

#include "engine/ui/Panel.h"

namespace engine::ui {

// A panel that shows a part of its inner container, always clipped to its view. Children
// added to it go into the inner container. Dragging moves the content along the direction,
// glides on after release and springs back past the ends when bounce is on.
class ScrollView : public Panel {
 public:
  enum class Direction { Vertical, Horizontal, Both };

  static ScrollView* create();
  bool init() override;

  // Into the inner container, in its space. Node::addChild is not virtual: call these through
  // a ScrollView pointer.
  void addChild(Node* child);
  void addChild(Node* child, int localZ);
  void addChild(Node* child, int localZ, int tag);
  void addChild(Node* child, int localZ, const std::string& name);

  Widget* inner() const { return inner_.get(); }
  // Raised to the view size when smaller; the top edge goes back to the view's top.
  void setInnerSize(const Size& size);
  const Size& innerSize() const { return inner_->contentSize(); }
  // The view size.
  void setContentSize(const Size& size) override;
  void setDirection(Direction direction) { direction_ = direction; }
  Direction direction() const { return direction_; }
  void setBounce(bool bounce) { bounce_ = bounce; }
  bool isBounce() const { return bounce_; }

  // At once when seconds <= 0, otherwise over that time, easing out when attenuated.
  void scrollToTop(float seconds, bool attenuated);
  void scrollToBottom(float seconds, bool attenuated);
  // The inner container's position; lowest and highest positions it may rest at.
  Vec2 innerPosition() const { return inner_->position(); }
  Vec2 lowestPosition() const;
  Vec2 highestPosition() const { return Vec2(0.f, 0.f); }
  bool isScrolling() const { return motion_ != Motion::None; }
  bool isDragging() const { return dragging_; }

  bool clipsTouches() const override { return true; }
  void onExit() override;

  // A touch claimed by a widget inside: the view follows it and takes it over once it has
  // moved far enough from its start (the widget then hears cancelled and forwards the rest).
  void followChildTouch(Touch* touch);
  bool takesOverChildTouch(Touch* touch);
  void childTouchMoved(Touch* touch);
  void childTouchEnded(Touch* touch);
  void childTouchCancelled();
  void forgetChildTouch() { following_ = false; }

 protected:
  // A touch a child claimed first reaches the view through the child only.
  bool wantsTouch(const Touch* touch) const override;
  void claimedTouchMoved(Touch* touch) override;
  void claimedTouchEnded(Touch* touch, bool cancelled) override;

 private:
  enum class Motion { None, Glide, Tween };
  Vec2 alongDirection(const Vec2& v) const;
  Vec2 clamped(const Vec2& p) const;
  void dragBy(const Vec2& delta);
  void letGo(bool glide);
  void tweenTo(const Vec2& target, float seconds, bool easeOut);
  void stopMotion();
  void step(float dt);
  void moveInner(const Vec2& p);

  RefPtr<Widget> inner_;
  Direction direction_ = Direction::Vertical;
  bool bounce_ = false;
  bool following_ = false;
  // The frame of the began the view last followed, so a follow left over from a touch whose
  // child went away never blocks a later touch.
  uint64_t followedInFrame_ = 0;
  bool dragging_ = false;
  Vec2 velocity_;
  Motion motion_ = Motion::None;
  Vec2 tweenFrom_, tweenTo_;
  double tweenSeconds_ = 0.0;
  // Summed in double so that sixty 1/60 s frames reach 1.0 s.
  double tweenElapsed_ = 0.0;
  bool tweenEaseOut_ = false;
};

}  // namespace engine::ui
