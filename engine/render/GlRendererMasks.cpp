// Stencil masks, transition clips and offscreen layers of the GL renderer.
#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/GlRenderer.h"

namespace engine {

// --- masks ---------------------------------------------------------------------------------

void GlRenderer::applyMaskState() {
  // Turns the mask stack of the innermost target into stencil state. Every level owns one bit, and
  // a pixel passes when each enclosing bit has the value its level wants: 1 for a normal mask, 0
  // for an inverted one.
  const std::vector<MaskLevel>& masks = targets_.back().masks;
  if (masks.empty()) {
    glDisable(GL_STENCIL_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilMask(0xFF);
    return;
  }
  glEnable(GL_STENCIL_TEST);
  GLuint reference = 0, compared = 0;
  // Stops before the last level, whose bit is treated differently while it is being shaped.
  for (size_t i = 0; i + 1 < masks.size(); ++i) {
    compared |= masks[i].bit;
    if (!masks[i].inverted) reference |= masks[i].bit;
  }
  const MaskLevel& last = masks.back();
  if (last.shaping) {
    // Mark this level's bit only where every enclosing mask lets drawing through.
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glStencilMask(last.bit);
    // The reference contains the new bit but the comparison leaves it out, so the test looks at
    // the enclosing masks alone while GL_REPLACE writes a 1. The write mask confines that to this
    // level's bit. Fragments discarded by the alpha test program do not reach this step and leave
    // no mark.
    glStencilFunc(GL_EQUAL, static_cast<GLint>(reference | last.bit), compared);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
  } else {
    // For a normal mask with bit 1 around an inverted one with bit 2, compared is 3 and reference
    // is 1, so drawing passes where the first shape was marked and the second was not.
    compared |= last.bit;
    if (!last.inverted) reference |= last.bit;
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // Content is tested against the marks and must not alter them, as later draws in the same mask
    // rely on them.
    glStencilMask(0);
    glStencilFunc(GL_EQUAL, static_cast<GLint>(reference), compared);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
  }
}

// Opens a mask level; what is drawn until beginMaskedContent() marks its shape. On false nothing
// was pushed, so the caller must not call endMask() for it, or an enclosing mask would be closed
// instead.
bool GlRenderer::beginMaskShape(float alphaThreshold) {
  if (targets_.empty()) return false;
  TargetState& state = top();
  if (!state.target || !state.target->hasStencil()) {
    if (!warnedNoStencil_) logAt(LogLevel::Warn, "clipping into a target without a stencil: drawn unclipped");
    warnedNoStencil_ = true;
    return false;
  }
  if (state.masks.size() >= kMaxMaskLevels) {
    if (!warnedDeepMask_)
      logAt(LogLevel::Warn, "more than %zu nested clips: drawn unclipped", kMaxMaskLevels);
    warnedDeepMask_ = true;
    return false;
  }
  flush();
  MaskLevel level;
  // The level's depth picks its bit: 1 for the first, 2 for the second, 128 for the eighth. Eight
  // levels use up the 0xFF that serves as the full stencil mask.
  level.bit = 1u << state.masks.size();
  level.threshold = alphaThreshold;
  state.masks.push_back(level);
  // glClear obeys the stencil write mask, so this wipes the marks of an earlier mask at the same
  // depth and keeps those of the enclosing ones.
  glStencilMask(level.bit);
  glClearStencil(0);
  glClear(GL_STENCIL_BUFFER_BIT);
  applyMaskState();
  return true;
}

// Switches the innermost mask from shaping to clipping. The flush comes first so that queued shape
// draws still go to the stencil and not to the colour buffer.
void GlRenderer::beginMaskedContent(bool inverted) {
  if (targets_.empty() || top().masks.empty() || !top().masks.back().shaping) return;
  flush();
  top().masks.back().shaping = false;
  top().masks.back().inverted = inverted;
  applyMaskState();
}

// The level's bit stays behind in the stencil buffer. It is no longer compared, and the next mask
// at this depth clears it.
void GlRenderer::endMask() {
  if (targets_.empty() || top().masks.empty()) return;
  flush();
  top().masks.pop_back();
  applyMaskState();
}

void GlRenderer::drawShape(const Vertex* vertices, size_t vertexCount, const uint16_t* indices,
                           size_t indexCount) {
  // Colour writes are off while shaping, so colour and blend do not show; the opaque white texel
  // just supplies the covered area.
  append(whiteTexture_, vertices, vertexCount, indices, indexCount, BlendMode::AlphaPremultiplied, nullptr);
}

void GlRenderer::pushClipRect(const Rect& area) {
  if (targets_.empty()) return;
  const bool masked = beginMaskShape(1.f);
  if (masked) {
    const Rgba8 white = Rgba8::White;
    const float x0 = area.minX(), x1 = area.maxX(), y0 = area.minY(), y1 = area.maxY();
    const Vertex corners[4] = {
        {x0, y0, 0, 0, white}, {x1, y0, 0, 0, white}, {x0, y1, 0, 0, white}, {x1, y1, 0, 0, white}};
    drawShape(corners, 4, kQuadIndices, 6);
    beginMaskedContent(false);
  }
  // Recorded even when no mask could be made, so that each popClip() matches its own push and
  // closes a mask only if one was opened.
  top().clips.push_back(masked);
}

void GlRenderer::pushClipSector(const Vec2& centre, float sweptDegrees, bool clockwise) {
  if (targets_.empty()) return;
  const bool masked = beginMaskShape(1.f);
  if (masked) {
    const float swept = std::clamp(sweptDegrees, 0.f, 360.f);
    const Rect& world = top().world;
    // Larger than the world's diagonal, so for a centre inside the world the rim of the fan lies
    // outside it and only the two straight edges are seen.
    const float radius = 2.f * (std::fabs(world.size.width) + std::fabs(world.size.height));
    // One step per 5 degrees or part of it: 90 degrees gives 18 triangles and 360 gives 72. The
    // minimum of 1 avoids a division by zero.
    const int steps = std::max(1, static_cast<int>(std::ceil(swept / 5.f)));
    std::vector<Vertex> fan;
    std::vector<uint16_t> indices;
    fan.push_back(Vertex{centre.x, centre.y, 0, 0, Rgba8::White});
    for (int i = 0; i <= steps && swept > 0.f; ++i) {
      const float radians = swept * i / steps * 3.14159265358979f / 180.f;
      // Angle 0 points straight up and the sweep runs from there. At 90 degrees dx is 1 when
      // clockwise, to the right, and -1 otherwise.
      const float dx = std::sin(radians) * (clockwise ? 1.f : -1.f);
      const float dy = std::cos(radians);
      fan.push_back(Vertex{centre.x + dx * radius, centre.y + dy * radius, 0, 0, Rgba8::White});
      // Vertex 0 is the centre, so rim point i sits at index i + 1 and the triangle joins it to
      // the rim point before it.
      if (i > 0) indices.insert(indices.end(), {0, static_cast<uint16_t>(i), static_cast<uint16_t>(i + 1)});
    }
    // A sweep of 0 draws no shape. The mask then stays empty and hides all the content clipped by
    // it.
    if (!indices.empty()) drawShape(fan.data(), fan.size(), indices.data(), indices.size());
    beginMaskedContent(false);
  }
  top().clips.push_back(masked);
}

void GlRenderer::popClip() {
  if (targets_.empty() || top().clips.empty()) return;
  const bool masked = top().clips.back();
  top().clips.pop_back();
  if (masked) endMask();
}

// --- layers --------------------------------------------------------------------------------

void GlRenderer::pushLayer() {
  if (targets_.empty()) return;
  // Entered as false first, so the early return below still leaves an entry for the matching
  // popLayer().
  layerPushes_.push_back(false);
  const TargetState& outer = top();
  const int width = outer.target ? outer.target->width() : static_cast<int>(outer.world.size.width);
  const int height = outer.target ? outer.target->height() : static_cast<int>(outer.world.size.height);
  // Layers are kept by depth and reused while the size stays the same. Resizing moves the owning
  // pointers and not the framebuffers, so targets already pushed remain valid.
  if (layers_.size() <= layerDepth_) layers_.resize(layerDepth_ + 1);
  std::unique_ptr<Framebuffer>& layer = layers_[layerDepth_];
  if (!layer || layer->width() != width || layer->height() != height) {
    std::string error;
    layer = Framebuffer::create(width, height, true, error);
    if (!layer) {
      logAt(LogLevel::Error, "renderer: no offscreen layer (%s); drawn directly", error.c_str());
      layers_.resize(layerDepth_);
      return;
    }
  }
  // Copied because pushTarget() grows targets_ and may move the entry that outer refers to.
  const Rect world = outer.world;
  layerPushes_.back() = true;
  ++layerDepth_;
  // Its flush also draws an earlier popLayer() quad that may still sample this same layer, before
  // the clear below wipes it.
  pushTarget(*layer, world);
  clearTarget(*layer, RgbaF(0, 0, 0, 0));
}

void GlRenderer::popLayer(const Vertex* vertices, size_t vertexCount, const uint16_t* indices,
                          size_t indexCount) {
  if (layerPushes_.empty()) return;
  const bool pushed = layerPushes_.back();
  layerPushes_.pop_back();
  if (!pushed || targets_.empty() || layerDepth_ == 0) return;
  // Read before popTarget() removes the entry that holds it.
  const Rect world = top().world;
  const uint32_t texture = layers_[layerDepth_ - 1]->colorTexture();
  popTarget();
  --layerDepth_;
  if (!vertices || !indices || vertexCount == 0 || vertexCount > kMaxBatchVertices) return;
  std::vector<Vertex> mapped(vertices, vertices + vertexCount);
  for (Vertex& vertex : mapped) {
    // Texture coordinates arrive as world points and become fractions of the layer. With origin.x
    // 100 and width 400, a u of 300 becomes 0.5.
    vertex.u = (vertex.u - world.origin.x) / world.size.width;
    vertex.v = (vertex.v - world.origin.y) / world.size.height;
  }
  std::vector<uint16_t> checked;
  for (size_t i = 0; i < indexCount; ++i) {
    if (indices[i] < vertexCount) checked.push_back(indices[i]);
  }
  checked.resize(checked.size() / 3 * 3);
  // The layer's content is already premultiplied, hence this blend. The quad is merely queued here
  // and goes out with a later flush.
  append(texture, mapped.data(), mapped.size(), checked.data(), checked.size(), BlendMode::AlphaPremultiplied,
         nullptr);
}

}  // namespace engine
