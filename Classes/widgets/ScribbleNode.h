#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/RefMap.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "widgets/Scribble.h"

namespace engine {
class Image;
class RenderTexture;
}  // namespace engine

// A canvas render texture with a scribble brush and named target pictures.
class ScribbleNode : public engine::Node {
 public:
  static ScribbleNode* create(const engine::Size& size);
  ScribbleNode();
  ~ScribbleNode() override;
  using engine::Node::init;
  virtual bool init(const engine::Size& size);

  // False for an empty name; a missing picture is a programming error.
  bool useBrush(const std::string& file, Scribble::BrushType type);
  bool useBrush(Scribble::BrushType type);
  void addTarget(const std::string& file, engine::Vec2 position);
  void addTarget(const std::string& file);
  bool useTarget(const std::string& file, engine::Vec2 position);
  bool useTarget(const std::string& file);
  bool useTarget(engine::Sprite* target, engine::Vec2 position);
  bool useTarget(engine::Sprite* target);
  // The canvas sprite opaque and white again, the canvas cleared to transparent.
  void resetCanvas();

  engine::RenderTexture* getCanvas() const { return canvas.get(); }
  const engine::Size& getCanvasSize() const { return canvasSize; }
  Scribble* getScribble() const { return scribble.get(); }

  // World points.
  void paint(engine::Vec2 point);
  void paint(engine::Vec2 from, engine::Vec2 to);
  void paint(const std::vector<engine::Vec2>& points);

  // Pixels with alpha above 10 and not black, counted from 1.
  static int countPaintedPixels(engine::Image* image);
  // The count of a target: read from its file, or drawn at its size.
  static int countTargetPixels(engine::Sprite* target, const std::string& file);
  // The canvas's count over `targetPixels`.
  float coverage(int targetPixels);

 protected:
  // The scribble for the kind of canvas; called once by init.
  virtual std::unique_ptr<Scribble> makeScribble(engine::Sprite* brush);

  engine::RefMap<engine::Sprite> targets;
  engine::RefPtr<engine::RenderTexture> canvas;
  engine::Size canvasSize;
  std::unique_ptr<Scribble> scribble;
};

// The scribble inside a shape mask, with a picture or a flat colour as the source.
class ScribbleShapeNode : public ScribbleNode {
 public:
  static ScribbleShapeNode* create(const engine::Size& size);
  using ScribbleNode::init;
  bool init(const engine::Size& size) override;
  void setShape(const std::string& file, engine::Vec2 position);
  void setShape(const std::string& file);
  void useTargetColor(const engine::RgbaF& color);
  ScribbleShape* getScribble() const { return static_cast<ScribbleShape*>(scribble.get()); }

 protected:
  std::unique_ptr<Scribble> makeScribble(engine::Sprite* brush) override;
};

// A canvas with the coverage measure.
class MyPaintSprite : public ScribbleNode {
 public:
  static MyPaintSprite* create(int width, int height);
  bool useTarget(const std::string& file);
  int calcute(engine::Image* image) { return countPaintedPixels(image); }
  float getPecent() { return coverage(targetPixelCount); }
  engine::RenderTexture* getRender() const { return getCanvas(); }
  int getTargetPixelCount() const { return targetPixelCount; }

 private:
  int targetPixelCount = 1;
};
