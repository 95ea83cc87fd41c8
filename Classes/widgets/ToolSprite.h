/*
 * Declares a draggable sprite and the listener interface through which a screen follows it. The
 * screen creates the tool, sets a delegate, adds target rectangles and chooses the drag options;
 * from then on the touch handlers drive the calls. A rectangle's index in the target list is what
 * identifies it to the delegate.
 */
#pragma once

#include <vector>

#include "engine/input/Events.h"
#include "engine/scene/Sprite.h"

// Declared ahead because the delegate's methods take pointers to it.
class ToolSprite;

// What a screen hears of its tools; every operation is empty by default.
class ToolSpriteDelegate {
 public:
  virtual void onTouchDown(ToolSprite* tool, engine::Touch* touch) {}
  // For a tool that moves, this follows the in or out call of the same step.
  virtual void onTouchMove(ToolSprite* tool, engine::Touch* touch) {}
  // Comes before the target test, and so before onTouchUpInRect or onTouchUpOutRect.
  virtual void onTouchUp(ToolSprite* tool, engine::Touch* touch) {}
  virtual void onTouchMoveInRect(ToolSprite* tool, engine::Touch* touch, const engine::Rect& rect,
                                 int index) {}
  virtual void onTouchMoveOutRect(ToolSprite* tool, engine::Touch* touch) {}
  virtual void onTouchUpInRect(ToolSprite* tool, engine::Touch* touch, const engine::Rect& rect, int index) {}
  virtual void onTouchUpOutRect(ToolSprite* tool, engine::Touch* touch) {}
  // Sent when a touch begins on a tool whose dragging is off; a touch the system interrupts
  // arrives as onTouchUp instead.
  virtual void onTouchCancel(ToolSprite* tool, engine::Touch* touch) {}
};

// The draggable tool of the making steps: it tests its judge point against target
// rectangles (world coordinates) and reports every touch step to its delegate.
class ToolSprite : public engine::Sprite {
 public:
  static ToolSprite* create(const char* firstFile, const char* secondFile = nullptr);
  static ToolSprite* createWithTexture(engine::Texture* texture);
  ~ToolSprite() override;

  using engine::Sprite::init;
  virtual bool init(const char* firstFile, const char* secondFile);
  void setTextureByFileName(const char* firstFile, const char* secondFile);
  bool initData();

  // The pointer is not owned, so a delegate that dies before the tool must be replaced by null
  // first.
  void setDelegate(ToolSpriteDelegate* delegate) { m_pDelegate = delegate; }
  ToolSpriteDelegate* getDelegate() const { return m_pDelegate; }
  void setResponsePoint(engine::Vec2 point);
  // With false the sprite stays put, but onTouchMove and the lift are still reported.
  void setIsMove(bool move) { m_bIsMove = move; }
  // True makes the tool ignore touches and also stops moveBack from starting.
  void cancelEvent(bool cancelled) { m_bEventCancelled = cancelled; }
  bool isEventCancelled() const { return m_bEventCancelled; }
  void addRect(const engine::Rect& rect, engine::Node* debugParent = nullptr);
  void addRectByNode(engine::Node* node, engine::Node* debugParent = nullptr);
  // Indexes given to the delegate earlier lose their meaning after this.
  void clearRectVector() { m_vTargetRects.clear(); }
  const std::vector<engine::Rect>& targetRects() const { return m_vTargetRects; }
  int isInRect(engine::Vec2 point) const;
  engine::Vec2 getJudgePosition() const;
  bool isContain(const engine::Rect& rect) const { return false; }
  void removeRectByID(int id) {}
  void moveBack();
  void moveOver(engine::Node* sender);
  void setDrag(bool drag) { m_bDrag = drag; }
  void setDragBack(bool dragBack) { m_bDragBack = dragBack; }
  void setOriginalPoint(engine::Vec2 point) { m_originalPoint = point; }
  engine::Vec2 getOriginalPoint() const { return m_originalPoint; }
  void setMoveRect(const engine::Rect& rect) { m_moveRect = rect; }
  void setMoveRectByNode(engine::Node* node);
  void setNoBackRectByNode(engine::Node* node);
  engine::Vec2 getParentOrigin() const { return m_parentOrigin; }

  bool TouchBegan(engine::Touch* touch, engine::Event* event);
  void TouchMoved(engine::Touch* touch, engine::Event* event);
  void TouchEnded(engine::Touch* touch, engine::Event* event);
  void TouchCancelled(engine::Touch* touch, engine::Event* event);

  void onEnter() override;
  void onExit() override;

 private:
  static engine::Rect worldBox(engine::Node* node);

  ToolSpriteDelegate* m_pDelegate = nullptr;
  // Distance from the tool's position to the response point, in unscaled points.
  engine::Vec2 m_responseOffset;
  engine::Vec2 m_responsePoint;
  // Lower left corner of the parent's world box, measured in onEnter; a parent that moves later is
  // not followed.
  engine::Vec2 m_parentOrigin;
  std::vector<engine::Rect> m_vTargetRects;
  // Limits the judge point, not the sprite's edges; zero means no limit.
  engine::Rect m_moveRect;
  // A lift with the judge point in here leaves the tool lying; zero means no such area.
  engine::Rect m_noBackRect;
  // Off by default, so a tool stays where it is dropped until setDragBack(true).
  bool m_bDragBack = false;
  // Set by the screen through cancelEvent and by moveBack for the length of the trip.
  bool m_bEventCancelled = false;
  bool m_bDrag = true;
  bool m_bIsMove = true;
  engine::RefPtr<engine::Texture> m_firstTexture;
  engine::RefPtr<engine::Texture> m_secondTexture;
  engine::Rect m_firstTextureRect;
  engine::Rect m_secondTextureRect;
  engine::Vec2 m_originalPoint;
  // Created on the first entry and held by a manual retain, unlike the RefPtr textures.
  engine::TouchListener* m_pListener = nullptr;
};
