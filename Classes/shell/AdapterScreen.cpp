/*
 * Scales a design area to fit the frame and converts design or edge-based coordinates into node
 * positions. setUpScreenAdapter works out the offset that centres the design area, and the
 * design-based placements add it, so it has to run before them. The edge-based placements ask the
 * director for the visible area on each call.
 */
#include "shell/AdapterScreen.h"

#include "engine/runtime/Director.h"
#include "engine/runtime/View.h"
#include "engine/scene/Node.h"

using engine::Director;
using engine::Node;
using engine::Vec2;

AdapterScreen* AdapterScreen::m_pAdapterScreen = nullptr;

AdapterScreen* AdapterScreen::getInstance() {
  // Created on first use and kept from then on.
  if (!m_pAdapterScreen) m_pAdapterScreen = new AdapterScreen();
  return m_pAdapterScreen;
}

void AdapterScreen::setUpScreenAdapter(float width, float height) {
  Director* director = Director::getInstance();
  engine::View* view = director->getView();
  // Without a view there is no frame to measure, so the earlier offset stays.
  if (!view) return;
  const engine::Size frame = view->getFrameSize();
  const float rx = frame.width / width;
  const float ry = frame.height / height;
  // The smaller ratio keeps the whole design area in view. For 640 x 960 on a 1536 x 2048 frame
  // the ratios are 2.4 and 2.13, so the resolution becomes 720 x 960.
  const float scale = rx <= ry ? rx : ry;
  view->setDesignResolutionSize(frame.width / scale, frame.height / scale,
                                engine::ResolutionPolicy::NoBorder);
  // Read after the resolution is set, since the offset depends on it: a 720 x 960 window gives
  // (40, 0).
  const engine::Size window = director->getWindowSize();
  m_designOffset = Vec2((window.width - width) / 2.f, (window.height - height) / 2.f);
}

void AdapterScreen::setExactPosition(Node* node, float x, float y, Vec2 anchor, BorderType borderX,
                                     BorderType borderY) {
  if (!node) return;
  Director* director = Director::getInstance();
  const engine::Size visible = director->getVisibleSize();
  const Vec2 origin = director->getVisibleOrigin();
  // The design flag wins over the edge flags, and a flag meant for the other axis leaves the value
  // unchanged. From the right edge, x 30 in a 720-wide visible area at origin 0 gives 690.
  if (borderX & kBorderDesign) {
    x = m_designOffset.x + x;
  } else if (borderX & kBorderLeft) {
    x = origin.x + x;
  } else if (borderX & kBorderRight) {
    x = origin.x + visible.width - x;
  }
  if (borderY & kBorderDesign) {
    y = m_designOffset.y + y;
  } else if (borderY & kBorderBottom) {
    y = origin.y + y;
  } else if (borderY & kBorderTop) {
    y = origin.y + visible.height - y;
  }
  node->setAnchor(anchor);
  node->setPosition(x, y);
}

Vec2 AdapterScreen::getExactPostion(Vec2 designPoint) const { return designPoint + m_designOffset; }

Vec2 AdapterScreen::getCenterFromNode(Node* node, int dx, int dy) const {
  if (!node) return Vec2(static_cast<float>(dx), static_cast<float>(dy));
  const engine::Size size = node->contentSize();
  return Vec2(size.width / 2.f + dx, size.height / 2.f + dy);
}

// Places node beside reference with gap between their edges, allowing for both anchors. It uses
// unscaled content sizes and writes the reference's coordinate space, so both nodes should share a
// parent. The first matching side wins, in the order left, above, right, below.
Vec2 AdapterScreen::setPositionByNode(Node* node, Node* reference, float gap, kRelativeLocationType side) {
  if (!node || !reference) return Vec2::Zero;
  const Vec2 r = reference->position();
  const Vec2 ra = reference->anchor();
  const engine::Size rs = reference->contentSize();
  const Vec2 na = node->anchor();
  const engine::Size ns = node->contentSize();
  Vec2 result;
  if (side & kRelativeLeft) {
    result = Vec2(r.x - ra.x * rs.width - (ns.width - ns.width * na.x) - gap, r.y);
  } else if (side & kRelativeAbove) {
    result = Vec2(r.x, r.y + (1 - ra.y) * rs.height + ns.height * na.y + gap);
  } else if (side & kRelativeRight) {
    // Reference at x 100 and 80 wide, node 40 wide, both anchored at 0.5, gap 10: 100 + 40 + 20 +
    // 10 = 170.
    result = Vec2(r.x + (1 - ra.x) * rs.width + ns.width * na.x + gap, r.y);
  } else if (side & kRelativeBelow) {
    result = Vec2(r.x, r.y - ra.y * rs.height - (1 - na.y) * ns.height - gap);
  }
  node->setPosition(result);
  return result;
}
