/*
 * Offers screen adaptation as static functions over one shared state, so no object is ever needed.
 * A program sets the design size once, may then add retained margins, and from there on converts
 * the positions it lays out. Sizes pass through the conversions unchanged; positions are all that
 * moves.
 */
#pragma once

#include <vector>

#include "engine/core/Geometry.h"
#include "shell/AdapterScreen.h"

namespace engine {
// A forward declaration is enough, as nodes appear here only as pointers.
class Node;
}

// The fuller screen-adaptation helper: sets the design resolution and converts design
// positions and rectangles to the real screen, optionally keeping the distance to an edge.
class ZellVisibleRect {
 public:
  // Until this has run, the offset is zero and the conversions return their input unchanged.
  static void setupVisibleRect(float width, float height);
  // Call after setupVisibleRect, and again if that is repeated: the margins are converted once
  // with the sizes known at that moment.
  static void initRetainOffset(int left, int top, int right, int bottom);
  static int getRetainOffsetTop();

  // The two axes are independent, so a point can keep its distance to the left edge and stay
  // centred vertically.
  static engine::Vec2 getPositionAdapted(engine::Vec2 point, BorderType x = kBorderNone,
                                         BorderType y = kBorderNone);
  // The setters place the node in its parent's coordinates, so the parent should itself start at
  // the screen's origin.
  static void setPositionAdapted(engine::Node* node, float x, float y, BorderType bx = kBorderNone,
                                 BorderType by = kBorderNone);
  static void setPositionAdapted(engine::Node* node, engine::Vec2 point, BorderType bx = kBorderNone,
                                 BorderType by = kBorderNone);
  // Takes a non-const reference because the points are converted in place; pass a copy to keep the
  // design values.
  static std::vector<engine::Vec2> getPositionAdapted(std::vector<engine::Vec2>& points, BorderType x,
                                                      BorderType y);
  static engine::Rect getRectAdapted(float x, float y, float width, float height, BorderType bx = kBorderNone,
                                     BorderType by = kBorderNone);
  static engine::Rect getRectAdapted(engine::Rect rect, BorderType bx = kBorderNone,
                                     BorderType by = kBorderNone);
  // Works in place as well, with the same borders for the whole list.
  static std::vector<engine::Rect> getRectAdapted(std::vector<engine::Rect>& rects, BorderType bx,
                                                  BorderType by);

  // With all four switches left false the point just follows the centred design area.
  static engine::Vec2 getRealPositionForDesignPosition(engine::Vec2 point, bool top = false,
                                                       bool bottom = false, bool left = false,
                                                       bool right = false);
  static std::vector<engine::Vec2> getRealPositionForDesignPosition(std::vector<engine::Vec2>& points,
                                                                    bool top, bool bottom, bool left,
                                                                    bool right);
  static void setPosition(engine::Node* node, float x, float y, bool top = false, bool bottom = false,
                          bool left = false, bool right = false);
  static void setPosition(engine::Node* node, engine::Vec2 point, bool top = false, bool bottom = false,
                          bool left = false, bool right = false);
  static engine::Rect getRealRect(engine::Rect rect, bool top = false, bool bottom = false, bool left = false,
                                  bool right = false);
  static engine::Rect getRealRect(float x, float y, float width, float height, bool top = false,
                                  bool bottom = false, bool left = false, bool right = false);
  // The choice for code that needs its design rectangles again later, since the source list is
  // const.
  static std::vector<engine::Rect> getRealRects(const std::vector<engine::Rect>& rects, bool top, bool bottom,
                                                bool left, bool right);

  // These getters return what the last setup stored; a frame that changes size afterwards is not
  // noticed until setup runs again.
  static engine::Size getFrameSize();
  static engine::Size getDesignSize();
  static engine::Size getRealDesignSize();
  static float getRealDesignScale();
  static engine::Vec2 getDesignOffset();
  static engine::Vec2 getDesignCenter();

  // The scene points are asked from the director on each call and so follow the current visible
  // area.
  static engine::Vec2 getPointOfSceneLeftBottom();
  static engine::Vec2 getPointOfSceneRightUp();
  static engine::Vec2 getPointOfSceneUp();
  static engine::Vec2 getCenterOfScene();

  // The move rectangles are ranges for a node's position, not for its picture. They depend on its
  // content size and anchor at the time of the call, and no scale is read.
  static engine::Rect getBottomMoveRect(engine::Node* node);
  static engine::Rect getTopMoveRect(engine::Node* node);
  static engine::Rect getLeftMoveRect(engine::Node* node);
  static engine::Rect getRightMoveRect(engine::Node* node);
};
