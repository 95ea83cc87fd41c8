#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

namespace engine {
class Program;
class RenderTexture;
class Sprite;
class Texture;
}  // namespace engine

// Paints by stamping a brush picture into a canvas render texture through a fragment program
// that takes each stamp's colours from a target picture, so painting uncovers the target.
class Scribble {
 public:
  // 0 paints, 1 erases.
  using BrushType = int;
  static constexpr BrushType kPaint = 0;
  static constexpr BrushType kErase = 1;

  // Takes a reference on the (empty) brush sprite the canvas made.
  explicit Scribble(engine::Sprite* brush);
  virtual ~Scribble();
  Scribble(const Scribble&) = delete;
  Scribble& operator=(const Scribble&) = delete;

  // Gives the brush and its descendants the paint program (compiled once, then cached) and
  // its first uniform values.
  virtual void setBrushShader();
  virtual void setBrushType(BrushType type);
  // Ignored when the target already shows that texture.
  virtual void setTarget(engine::Sprite* target);
  virtual engine::Sprite* getTarget() { return target.get(); }

  void setBrush(engine::Texture* texture);
  engine::Sprite* getBrush() const { return brush.get(); }
  BrushType getBrushType() const { return brushType; }
  // Values outside [0, 1] are a programming error.
  void setBrushAlphaTestValue(float value);
  void setTargetAlphaTestValue(float value);
  void setTargetSolid(bool solid);
  static void antiAliasing(engine::RenderTexture* canvas);
  static void disAntiAliasing(engine::RenderTexture* canvas);
  static void removeTargetObserver(engine::RenderTexture* canvas);

  // Points in world space; each is stamped once. A stroke stamps from `from` towards `to`
  // every quarter brush width (at least every point).
  void paint(engine::Sprite* target, engine::RenderTexture* canvas, engine::Vec2 point);
  void paint(engine::Sprite* target, engine::RenderTexture* canvas, const std::vector<engine::Vec2>& points);
  void paint(engine::Sprite* target, engine::RenderTexture* canvas, engine::Vec2 from, engine::Vec2 to);
  // The distance between the stamps of a stroke.
  int strokeStep() const;

 protected:
  // What the stamps are placed against when no target picture is given.
  virtual engine::Sprite* placementReference() const { return nullptr; }
  // Compiles the fragment source under the key once and gives it to the brush.
  void useProgram(const char* key, const char* fragmentSource);
  void setUniform(const char* name, engine::Texture* texture);
  void setUniform(const char* name, const engine::Vec2& value);
  void setUniform(const char* name, float value);
  void setUniform(const char* name, int value);
  void setUniform(const char* name, const engine::RgbaF& value);
  // Swaps a held sprite for another unless it shows the same texture; true when swapped.
  static bool swapHeld(engine::RefPtr<engine::Sprite>& held, engine::Sprite* fresh);

  engine::RefPtr<engine::Sprite> brush;
  BrushType brushType = kPaint;
  engine::RefPtr<engine::Sprite> target;
};

// The same brush inside a shape mask, painting the target picture or a flat colour.
class ScribbleShape : public Scribble {
 public:
  explicit ScribbleShape(engine::Sprite* brush) : Scribble(brush) {}
  void setBrushShader() override;
  void setBrushType(BrushType type) override;
  void setTarget(engine::Sprite* target) override;
  void setTarget(const engine::RgbaF& color);
  void setShape(engine::Sprite* shape);
  engine::Sprite* getShape() const { return shape.get(); }

 protected:
  // A flat colour has no picture: the stamps are placed against the shape.
  engine::Sprite* placementReference() const override { return shape.get(); }

 private:
  engine::RefPtr<engine::Sprite> shape;
};
