#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "engine/render/particle/ParticleReader.h"
#include "engine/render/particle/ParticleSystem.h"
#include "engine/scene/Renderer.h"

namespace engine::test {

// Checks what a particle system hands the renderer: whole quads, indices that stay inside
// their batch, and no more particles than the capacity allows.
class CheckingRenderer : public Renderer {
 public:
  void drawTriangles(const Texture*, const Vertex*, size_t vertexCount, const uint16_t* indices,
                     size_t indexCount, BlendMode, const Program*) override {
    if (vertexCount % 4 != 0 || indexCount != vertexCount / 4 * 6) fault = "batch is not made of whole quads";
    for (size_t i = 0; i < indexCount; ++i) {
      if (indices[i] >= vertexCount) fault = "index past its batch";
    }
    drawnQuads += vertexCount / 4;
  }
  std::string fault;
  size_t drawnQuads = 0;
};

// One input: read it; when it is accepted, run the system for a few frames in the space the
// last byte picks and draw it. Returns "" or what went wrong. `accepted` tells whether the
// reader took the input.
inline std::string fuzzParticleInput(const uint8_t* data, size_t size, bool* accepted = nullptr) {
  ParticleConfig config;
  std::string error;
  const bool read = readParticleConfig(reinterpret_cast<const char*>(data), size, config, error);
  if (accepted) *accepted = read;
  if (!read) return error.empty() ? "refused without a reason" : "";

  RefPtr<ParticleSystem> system(ParticleSystem::create(config));
  if (!system) return "no system for an accepted file";
  const int space = size > 0 ? data[size - 1] % 3 : 0;
  system->setParticleSpace(static_cast<ParticleSpace>(space));
  CheckingRenderer renderer;
  for (int frame = 0; frame < 8; ++frame) {
    system->update(1.0f / 60);
    if (system->particleCount() > system->capacity() || system->capacity() > kMostParticles) {
      return "more particles than the capacity";
    }
    renderer.drawnQuads = 0;
    system->draw(renderer, Affine::Identity);
  }
  AutoreleasePool::instance().drain();
  return renderer.fault;
}

}  // namespace engine::test
