#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/input/Events.h"
#include "engine/scene/Node.h"

namespace engine {
class RenderTexture;
class Sprite;
class TouchListener;
}  // namespace engine

// A finger-writing canvas: three stroke layers that the current pen type's pens draw into
// while the finger moves, merged into the base layer when it lifts; the eraser works on the
// base layer. Nothing draws until the drawing switch is on.
class WriteNode : public engine::Node {
 public:
  // 1 to 7 (see setPenType); 0 means no pen.
  using PenType = int;

  static WriteNode* create(const engine::Size& size);
  ~WriteNode() override;
  using engine::Node::init;
  virtual bool init(const engine::Size& size);

  // The same type again changes nothing; another drops every pen and loads its own.
  void setPenType(PenType type);
  PenType getPenType() const { return penType; }
  // Scales the main, second and third pens (not the eraser).
  void setPenScale(float scale);
  // Gives the main pen another picture; refused with a log when the type has no main pen.
  void setPenSprite(const std::string& file);
  // Clears the base layer to transparent.
  void reset();
  bool getDrawing() const { return drawing; }
  // The switch the touches obey (no screen turns it on).
  void setDrawing(bool on) { drawing = on; }
  void setStampSprite(engine::Sprite* stamp);

  // World locations.
  void touchBegan(engine::Vec2 location);
  void touchMoved(engine::Vec2 current, engine::Vec2 previous);
  void touchEnded(engine::Vec2 location);

  // One dot; a line of dots from a towards b; one dot per point. The node's own picture
  // drawing stays reachable beside them.
  using engine::Node::draw;
  void draw(engine::Sprite* pen, engine::RenderTexture* layer, engine::Vec2 at);
  void draw(engine::Sprite* pen, engine::RenderTexture* layer, engine::Vec2 from, engine::Vec2 to);
  void draw(engine::Sprite* pen, engine::RenderTexture* layer, const std::vector<engine::Vec2>& points);

  engine::Sprite* getMainPen() const { return mainPen.get(); }
  engine::Sprite* getSecondPen() const { return secondPen.get(); }
  engine::Sprite* getThirdPen() const { return thirdPen.get(); }
  engine::Sprite* getEraserPen() const { return eraserPen.get(); }
  engine::RenderTexture* getMainLayer() const { return mainLayer; }
  engine::RenderTexture* getSecondLayer() const { return secondLayer; }
  engine::RenderTexture* getThirdLayer() const { return thirdLayer; }
  engine::RenderTexture* getBaseLayer() const { return baseLayer; }
  // The dot spacing of a line: 5 x the main pen's scale for type 4 (at least 1), else 1.
  int lineStep() const;

  engine::Rgba8 mainColor{0, 0, 255, 255};
  engine::Rgba8 secondColor{0, 0, 255, 255};
  engine::Rgba8 thirdColor{0, 0, 255, 5};

 protected:
  void addCanvas();

 private:
  // A random colour, each component 0 to 254.
  static engine::Rgb8 randomColor();
  void tintPen(engine::Sprite* pen, const engine::Rgba8& color);
  void dot(engine::Sprite* pen, engine::RenderTexture* layer, engine::Vec2 at, const engine::Rgb8* tint);

  PenType penType = 0;
  engine::RefPtr<engine::Sprite> mainPen;
  engine::RefPtr<engine::Sprite> secondPen;
  engine::RefPtr<engine::Sprite> thirdPen;
  engine::RefPtr<engine::Sprite> eraserPen;
  engine::RenderTexture* mainLayer = nullptr;    // not owned: a child
  engine::RenderTexture* secondLayer = nullptr;  // not owned: a child
  engine::RenderTexture* thirdLayer = nullptr;   // not owned: a child
  engine::RenderTexture* baseLayer = nullptr;    // not owned: a child
  bool drawing = false;
  engine::RefPtr<engine::Sprite> stampSprite;
  engine::Size canvasSize;
};

// The canvas with its own touch listener: it claims every touch, wherever it is, and passes
// it on below.
class WriteTouchNode : public WriteNode {
 public:
  static WriteTouchNode* create(const engine::Size& size);
  ~WriteTouchNode() override;
  using WriteNode::init;
  bool init(const engine::Size& size) override;
  using WriteNode::touchBegan;
  using WriteNode::touchEnded;
  using WriteNode::touchMoved;
  virtual bool touchBegan(engine::Touch* touch, engine::Event* event);
  virtual void touchMoved(engine::Touch* touch, engine::Event* event);
  virtual void touchEnded(engine::Touch* touch, engine::Event* event);

 private:
  engine::RefPtr<engine::TouchListener> listener;
};
