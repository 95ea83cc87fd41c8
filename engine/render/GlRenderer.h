#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Framebuffer.h"
#include "engine/scene/Image.h"
#include "engine/scene/Renderer.h"

namespace engine {

class Program;
class ShaderState;

// The GLES2 renderer. Needs a current GLES2 context for its whole life. A frame is drawn into
// an offscreen frame of the device's pixel size (read back for screenshots, shown scaled by a
// window host); world points map onto it through the director's visible rectangle. Draws are
// batched while texture, blend, program and mask state stay the same.
class GlRenderer : public Renderer {
 public:
  // Null (with `error`) when the frame target cannot be made.
  static std::unique_ptr<GlRenderer> create(int frameWidth, int frameHeight, std::string& error);
  ~GlRenderer() override;
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;

  // The renderer made last and still alive (render textures draw through it), or null.
  static GlRenderer* current();

  void beginFrame() override;
  void endFrame() override;
  void drawQuad(const QuadCommand& quad) override;
  void drawTriangles(const Texture* texture, const Vertex* vertices, size_t vertexCount,
                     const uint16_t* indices, size_t indexCount, BlendMode blend,
                     const Program* program) override;
  void flushNow() override;

  bool beginMaskShape(float alphaThreshold) override;
  void beginMaskedContent(bool inverted) override;
  void endMask() override;
  void pushClipRect(const Rect& area) override;
  void pushClipSector(const Vec2& centre, float sweptDegrees, bool clockwise) override;
  void popClip() override;
  void pushLayer() override;
  void popLayer(const Vertex* vertices, size_t vertexCount, const uint16_t* indices,
                size_t indexCount) override;

  // --- targets -----------------------------------------------------------------------------
  // Sends drawing into `target`, world rectangle `world` filling it, until the matching
  // popTarget. Nests; each target has its own masks.
  void pushTarget(const Framebuffer& target, const Rect& world);
  void popTarget();
  // Clears the innermost target (or `target` when given) to a premultiplied colour.
  void clearTarget(const Framebuffer& target, const RgbaF& premultiplied);
  // The target's pixels as GL keeps them (bottom row first, premultiplied).
  std::vector<uint8_t> readPixels(const Framebuffer& target);

  // The GL texture of `texture`, uploaded (again) when new or changed.
  uint32_t textureHandle(Texture* texture);

  // --- the frame -----------------------------------------------------------------------------
  const Framebuffer& frame() const { return *frame_; }
  int frameWidth() const { return frame_->width(); }
  int frameHeight() const { return frame_->height(); }
  // The frame just drawn, rows top first, straight alpha (autoreleased).
  Image* readFrame();
  // Writes the frame just drawn as PNG (no alpha); "" on success, else why not.
  std::string writeScreenshot(const std::string& path);
  // Shows the frame scaled to fit a window of that size (aspect kept, black bars) on the
  // default framebuffer.
  void present(int windowWidth, int windowHeight);
  // Runs after every endFrame (a window host shows the frame there).
  void setAfterFrameHook(std::function<void()> hook) { afterFrame_ = std::move(hook); }

  // Draw calls issued so far (benchmarks).
  uint64_t drawCalls() const { return drawCalls_; }
  // Bumped whenever a renderer goes, so GL names from an older context are never reused.
  static uint64_t contextEpoch();

 private:
  static constexpr size_t kMaxMaskLevels = 8;
  static constexpr size_t kMaxBatchVertices = 65536;
  static constexpr uint16_t kQuadIndices[6] = {0, 1, 2, 2, 1, 3};

  struct MaskLevel {
    uint32_t bit = 0;
    bool inverted = false;
    bool shaping = true;
    float threshold = 1.f;
  };
  struct TargetState {
    const Framebuffer* target = nullptr;
    Rect world;
    std::vector<MaskLevel> masks;
    std::vector<bool> clips;  // per pushClip*: whether it made a mask
  };
  struct TextureRecord {
    uint32_t handle = 0;
    uint64_t revision = 0;
    bool smooth = true;
  };
  struct Batch {
    uint32_t texture = 0;
    BlendMode blend;
    const Program* program = nullptr;
    uint64_t programRevision = 0;
    const ShaderState* shader = nullptr;  // a node's own state, taking the program's place
    uint64_t shaderRevision = 0;
  };

  GlRenderer() = default;
  bool init(int frameWidth, int frameHeight, std::string& error);
  void append(uint32_t texture, const Vertex* vertices, size_t vertexCount, const uint16_t* indices,
              size_t indexCount, BlendMode blend, const Program* program,
              const ShaderState* shader = nullptr);
  void flush();
  void bindTarget(const TargetState& state);
  void applyMaskState();
  void forget(Texture& texture);
  const Program* programFor(const Program* requested) const;
  void drawShape(const Vertex* vertices, size_t vertexCount, const uint16_t* indices, size_t indexCount);
  TargetState& top() { return targets_.back(); }

  std::unique_ptr<Framebuffer> frame_;
  std::vector<std::unique_ptr<Framebuffer>> layers_;
  size_t layerDepth_ = 0;
  std::vector<bool> layerPushes_;  // per pushLayer: whether it made a layer
  RefPtr<Program> spriteProgram_;
  RefPtr<Program> alphaTestProgram_;
  int alphaThresholdLocation_ = -1;
  uint32_t whiteTexture_ = 0;
  std::unordered_map<Texture*, TextureRecord> textures_;
  std::vector<TargetState> targets_;
  std::vector<Vertex> vertices_;
  std::vector<uint16_t> indices_;
  Batch batch_;
  float projection_[16] = {};
  bool warnedNoStencil_ = false;
  bool warnedDeepMask_ = false;
  uint64_t drawCalls_ = 0;
  std::function<void()> afterFrame_;
};

}  // namespace engine
