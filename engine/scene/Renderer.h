#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace engine {

class Texture;
class Program;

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
  const Program* program = nullptr;  // null: the default program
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
};

class NullRenderer : public Renderer {};

}  // namespace engine
