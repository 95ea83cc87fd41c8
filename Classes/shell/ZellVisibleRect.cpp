/*
 * Fits a fixed design area to the device's frame and converts design coordinates to the enlarged
 * area that results. setupVisibleRect fills the shared state, which initRetainOffset and the
 * conversions then read, so it has to run first. The conversions come in two forms, one taking
 * border flags and one taking four booleans, with the same arithmetic. The scene points and move
 * rectangles further down ignore that state and ask the director for the current visible area.
 */
#include "shell/ZellVisibleRect.h"

#include "engine/input/EventDispatcher.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/View.h"
#include "engine/scene/Node.h"

using engine::Rect;
using engine::Size;
using engine::Vec2;

namespace {

// The helper's process-wide values.
struct VisibleRectState {
  // As reported by the view; zero when there is no view.
  Size frameSize;
  Size designSize;
  // The design area enlarged along one axis until it has the frame's proportions.
  Size realDesignSize;
  // Half of what was added on each axis, which is the shift that keeps the design area centred.
  Vec2 designOffset;
  // Larger axis scale divided by the smaller, so 1 means equal proportions.
  float realDesignScale = 1.0f;
  // Order is left, top, right, bottom, in design units.
  int retainOffset[4] = {0, 0, 0, 0};
};

// A local static is built on first use, so other static initialisers can call in here without
// depending on initialisation order.
VisibleRectState& state() {
  static VisibleRectState values;
  return values;
}

engine::Director* director() { return engine::Director::getInstance(); }

}  // namespace

// Both arguments are divisors and must be above 0.
void ZellVisibleRect::setupVisibleRect(float width, float height) {
  VisibleRectState& s = state();
  s.designSize = Size(width, height);
  engine::View* view = director()->getView();
  s.frameSize = view ? view->getFrameSize() : Size::Zero;
  const float rx = s.frameSize.width / width;
  const float ry = s.frameSize.height / height;
  // Dividing by the smaller scale keeps the whole design area visible and grows the other axis.
  // Design 960 x 640 on a 1280 x 640 frame gives scales 1.33 and 1, a real design size of 1280 x
  // 640, an offset of (160, 0) and a scale ratio of 1.33.
  const float small = rx <= ry ? rx : ry;
  const float large = rx >= ry ? rx : ry;
  s.realDesignScale = large / small;
  s.realDesignSize = Size(s.frameSize.width / small, s.frameSize.height / small);
  s.designOffset = Vec2((s.realDesignSize.width - width) * 0.5f, (s.realDesignSize.height - height) * 0.5f);
  // The size passed on already has the frame's proportions, so the NoBorder policy has nothing to
  // crop.
  if (view)
    view->setDesignResolutionSize(s.realDesignSize.width, s.realDesignSize.height,
                                  engine::ResolutionPolicy::NoBorder);
}

// Converts margins from frame units to design units. With a 2560 x 1280 frame and a real design
// size of 1280 x 640 the factor is 0.5, and a left margin of 45 becomes 22 because the cast drops
// the fraction. A zero frame size gives zero margins instead of a division by zero.
void ZellVisibleRect::initRetainOffset(int left, int top, int right, int bottom) {
  VisibleRectState& s = state();
  const float wide = s.frameSize.width > 0 ? s.realDesignSize.width / s.frameSize.width : 0;
  const float high = s.frameSize.height > 0 ? s.realDesignSize.height / s.frameSize.height : 0;
  s.retainOffset[0] = static_cast<int>(left * wide);
  s.retainOffset[1] = static_cast<int>(top * high);
  s.retainOffset[2] = static_cast<int>(right * wide);
  s.retainOffset[3] = static_cast<int>(bottom * high);
  // Posted last, so observers that read the margins get the new values.
  engine::NotificationCenter::getInstance()->postNotification("NotifyRetainOffset");
}

int ZellVisibleRect::getRetainOffsetTop() { return state().retainOffset[1]; }

// Without a border the point moves with the centred design area; with one it keeps its design
// distance to that edge. For design width 960 and offset 160, x = 100 becomes 260 with no border,
// 100 with left and 420 with right, which is 860 from the right edge both before and after. Left
// wins over right, and top over bottom, if both bits are set.
Vec2 ZellVisibleRect::getPositionAdapted(Vec2 point, BorderType x, BorderType y) {
  const Vec2 offset = state().designOffset;
  Vec2 at = point + offset;
  if (x & kBorderLeft) {
    at.x -= offset.x;
  } else if (x & kBorderRight) {
    at.x += offset.x;
  }
  if (y & kBorderTop) {
    at.y += offset.y;
  } else if (y & kBorderBottom) {
    at.y -= offset.y;
  }
  return at;
}

void ZellVisibleRect::setPositionAdapted(engine::Node* node, float x, float y, BorderType bx, BorderType by) {
  setPositionAdapted(node, Vec2(x, y), bx, by);
}

void ZellVisibleRect::setPositionAdapted(engine::Node* node, Vec2 point, BorderType bx, BorderType by) {
  if (node) node->setPosition(getPositionAdapted(point, bx, by));
}

// Overwrites the caller's points and also returns a copy of them. Converting the same vector twice
// shifts it twice.
std::vector<Vec2> ZellVisibleRect::getPositionAdapted(std::vector<Vec2>& points, BorderType x, BorderType y) {
  for (Vec2& point : points) point = getPositionAdapted(point, x, y);
  return points;
}

// Just the origin is moved; width and height stay as given, here and in the other rectangle
// conversions.
Rect ZellVisibleRect::getRectAdapted(float x, float y, float width, float height, BorderType bx,
                                     BorderType by) {
  return Rect(getPositionAdapted(Vec2(x, y), bx, by), Size(width, height));
}

Rect ZellVisibleRect::getRectAdapted(Rect rect, BorderType bx, BorderType by) {
  return Rect(getPositionAdapted(rect.origin, bx, by), rect.size);
}

std::vector<Rect> ZellVisibleRect::getRectAdapted(std::vector<Rect>& rects, BorderType bx, BorderType by) {
  for (Rect& rect : rects) rect = getRectAdapted(rect, bx, by);
  return rects;
}

// Same result as the border version, but the vertical switches come first in the argument list.
// Top beats bottom and left beats right.
Vec2 ZellVisibleRect::getRealPositionForDesignPosition(Vec2 point, bool top, bool bottom, bool left,
                                                       bool right) {
  const Vec2 offset = state().designOffset;
  Vec2 at = point + offset;
  if (top) {
    at.y += offset.y;
  } else if (bottom) {
    at.y -= offset.y;
  }
  if (left) {
    at.x -= offset.x;
  } else if (right) {
    at.x += offset.x;
  }
  return at;
}

std::vector<Vec2> ZellVisibleRect::getRealPositionForDesignPosition(std::vector<Vec2>& points, bool top,
                                                                    bool bottom, bool left, bool right) {
  for (Vec2& point : points) point = getRealPositionForDesignPosition(point, top, bottom, left, right);
  return points;
}

void ZellVisibleRect::setPosition(engine::Node* node, float x, float y, bool top, bool bottom, bool left,
                                  bool right) {
  setPosition(node, Vec2(x, y), top, bottom, left, right);
}

void ZellVisibleRect::setPosition(engine::Node* node, Vec2 point, bool top, bool bottom, bool left,
                                  bool right) {
  if (node) node->setPosition(getRealPositionForDesignPosition(point, top, bottom, left, right));
}

Rect ZellVisibleRect::getRealRect(Rect rect, bool top, bool bottom, bool left, bool right) {
  return Rect(getRealPositionForDesignPosition(rect.origin, top, bottom, left, right), rect.size);
}

Rect ZellVisibleRect::getRealRect(float x, float y, float width, float height, bool top, bool bottom,
                                  bool left, bool right) {
  return getRealRect(Rect(x, y, width, height), top, bottom, left, right);
}

// Unlike the vector versions above, this one leaves its input untouched.
std::vector<Rect> ZellVisibleRect::getRealRects(const std::vector<Rect>& rects, bool top, bool bottom,
                                                bool left, bool right) {
  std::vector<Rect> converted;
  converted.reserve(rects.size());
  for (const Rect& rect : rects) converted.push_back(getRealRect(rect, top, bottom, left, right));
  return converted;
}

Size ZellVisibleRect::getFrameSize() { return state().frameSize; }
Size ZellVisibleRect::getDesignSize() { return state().designSize; }
Size ZellVisibleRect::getRealDesignSize() { return state().realDesignSize; }
float ZellVisibleRect::getRealDesignScale() { return state().realDesignScale; }
Vec2 ZellVisibleRect::getDesignOffset() { return state().designOffset; }
// Centre in plain design coordinates, before any offset: (480, 320) for 960 x 640. Adding an
// offset of (160, 0) gives (640, 320), the centre of the enlarged area.
Vec2 ZellVisibleRect::getDesignCenter() {
  return Vec2(state().designSize.width * 0.5f, state().designSize.height * 0.5f);
}

Vec2 ZellVisibleRect::getPointOfSceneLeftBottom() { return director()->getVisibleOrigin(); }

Vec2 ZellVisibleRect::getPointOfSceneRightUp() {
  const Size visible = director()->getVisibleSize();
  return director()->getVisibleOrigin() + Vec2(visible.width, visible.height);
}

Vec2 ZellVisibleRect::getPointOfSceneUp() {
  const Vec2 origin = director()->getVisibleOrigin();
  const Size visible = director()->getVisibleSize();
  return Vec2(origin.x + visible.width * 0.5f, origin.y + visible.height);
}

Vec2 ZellVisibleRect::getCenterOfScene() {
  const Size visible = director()->getVisibleSize();
  return director()->getVisibleOrigin() + Vec2(visible.width * 0.5f, visible.height * 0.5f);
}

namespace {
// Holds a node's size (w, h) and anchor (ax, ay) with the visible area's origin (ox, oy) and size
// (vw, vh).
struct NodeBox {
  float w, h, ax, ay, ox, oy, vw, vh;
};
// A null node counts as size zero with anchor zero, so the move rectangles then lose their
// thickness.
NodeBox boxOf(engine::Node* node) {
  const Size size = node ? node->contentSize() : Size::Zero;
  const Vec2 anchor = node ? node->anchor() : Vec2::Zero;
  const Vec2 origin = director()->getVisibleOrigin();
  const Size visible = director()->getVisibleSize();
  return {size.width, size.height, anchor.x, anchor.y, origin.x, origin.y, visible.width, visible.height};
}
}  // namespace

// Example for this and the next three: node 100 x 60, anchor 0.5, visible area 1280 x 640 at the
// origin. Here the result is (-50, -30, 1380, 60); a node placed at y = -30 has its top edge at 0,
// just out of view.
Rect ZellVisibleRect::getBottomMoveRect(engine::Node* node) {
  const NodeBox b = boxOf(node);
  return Rect(b.ox - b.w * (1 - b.ax), -b.h * (1 - b.ay), b.vw + b.w, b.h);
}

// Gives (0, 610, 1280, 60): at y = 610 the node's top edge touches 640.
Rect ZellVisibleRect::getTopMoveRect(engine::Node* node) {
  const NodeBox b = boxOf(node);
  return Rect(b.ox, b.vh - b.h * (1 - b.ay), b.vw, b.h);
}

// Gives (-50, 0, 100, 640): at x = -50 the node's right edge is at 0.
Rect ZellVisibleRect::getLeftMoveRect(engine::Node* node) {
  const NodeBox b = boxOf(node);
  return Rect(b.ox - b.w * (1 - b.ax), b.oy, b.w, b.vh);
}

// Gives (1230, -30, 100, 640): at x = 1230 the node's right edge touches 1280.
Rect ZellVisibleRect::getRightMoveRect(engine::Node* node) {
  const NodeBox b = boxOf(node);
  return Rect((b.ox + b.vw) - b.w * (1 - b.ax), b.oy - b.h * (1 - b.ay), b.w, b.vh);
}
