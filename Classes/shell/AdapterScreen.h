#pragma once

#include "engine/core/Geometry.h"

namespace engine {
class Node;
}

// Edge flags: what a coordinate is measured from, per axis.
enum BorderType {
  kBorderNone = 0,
  kBorderDesign = 1,  // the design area (value + design offset), either axis
  kBorderLeft = 2,    // x from the visible area's left edge, rightwards
  kBorderRight = 4,   // x from the visible area's right edge, leftwards
  kBorderTop = 8,     // y from the visible area's top edge, downwards
  kBorderBottom = 16  // y from the visible area's bottom edge, upwards
};

// Sides for setPositionByNode.
enum kRelativeLocationType { kRelativeLeft = 1, kRelativeAbove = 2, kRelativeRight = 4, kRelativeBelow = 8 };

// Fits the 640 x 960 portrait design area whole on any frame, centred, and places nodes
// relative to the design area or to an edge of the visible area.
class AdapterScreen {
 public:
  virtual ~AdapterScreen() = default;
  static AdapterScreen* getInstance();

  void setUpScreenAdapter(float width, float height);
  void setExactPosition(engine::Node* node, float x, float y, engine::Vec2 anchor, BorderType borderX,
                        BorderType borderY);
  engine::Vec2 getExactPostion(engine::Vec2 designPoint) const;
  engine::Vec2 getCenterFromNode(engine::Node* node, int dx, int dy) const;
  engine::Vec2 setPositionByNode(engine::Node* node, engine::Node* reference, float gap,
                                 kRelativeLocationType side);

  engine::Vec2 designOffset() const { return m_designOffset; }
  void setFrameSize(const engine::Size& size) { m_frameSize = size; }
  engine::Size frameSize() const { return m_frameSize; }

 private:
  AdapterScreen() = default;
  static AdapterScreen* m_pAdapterScreen;
  engine::Vec2 m_designOffset;
  engine::Size m_frameSize;
};

// The same flags combined, for callers that pass an int.
inline BorderType toBorderType(int flags) { return static_cast<BorderType>(flags); }
