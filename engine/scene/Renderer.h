#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace engine {

class Texture;
class Program;
class ShaderState;

// A vertex in world space (design points) with a texture coordinate and a premultiplied colour.
struct Vertex {
  float x = 0, y = 0;
  float u = 0, v = 0;
  Rgba8 color;
};

struct QuadCommand {
  const Texture* texture = nullptr;  // null: untextured (coloured layers)
  Vertex vertices[4];                // bottom-left, bottom-right, top-left, top-right
  BlendMode blend;
  const ShaderState* shader = nullptr;  // null: the default program
};

// What nodes draw through. The scene graph knows only this interface; the GL renderer
// implements it, the null renderer (tests without pixels) ignores everything.
class Renderer {
 public:
  virtual ~Renderer() = default;
  virtual void beginFrame() {}
  virtual void endFrame() {}
  virtual void drawQuad(const QuadCommand& quad) {}
  // Triangles with indices (particles, nine-slice sprites, transitions).
  virtual void drawTriangles(const Texture* texture, const Vertex* vertices, size_t vertexCount,
                             const uint16_t* indices, size_t indexCount, BlendMode blend,
                             const Program* program) {}

  // Makes every draw issued so far complete in its target, so its pixels can be read back.
  virtual void flushNow() {}

  // --- masks -----------------------------------------------------------------------------
  // Draws between beginMaskShape and beginMaskedContent mark the mask only, never colour,
  // where their alpha exceeds the threshold (a threshold >= 1 marks every drawn pixel). Draws
  // after beginMaskedContent show only where the mask marked (inverted: where it did not) and
  // inside every enclosing mask; endMask returns to the enclosing state. When beginMaskShape
  // returns false the target cannot clip: skip the shape, draw the content unclipped and call
  // neither of the other two.
  virtual bool beginMaskShape(float alphaThreshold) { return false; }
  virtual void beginMaskedContent(bool inverted) {}
  virtual void endMask() {}

  // Shapes for transitions, in world points; each push is undone by one popClip.
  virtual void pushClipRect(const Rect& area) {}
  // The sector swept from 12 o'clock by `sweptDegrees` (0..360) about `centre`.
  virtual void pushClipSector(const Vec2& centre, float sweptDegrees, bool clockwise) {}
  virtual void popClip() {}

  // Draws between pushLayer and popLayer go into an offscreen layer of the target's size;
  // popLayer then paints the layer through the triangles: a vertex's u and v are the world
  // point of the layer shown there, its colour multiplies the layer (premultiplied).
  virtual void pushLayer() {}
  virtual void popLayer(const Vertex* vertices, size_t vertexCount, const uint16_t* indices,
                        size_t indexCount) {}
};

class NullRenderer : public Renderer {};

}  // namespace engine
