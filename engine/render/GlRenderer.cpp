/*
 * Collects quads and triangle lists in CPU arrays and sends them to OpenGL ES as one draw call for
 * as long as texture, blend, program and shader state match. Drawing enters through append(),
 * which gathers vertices, and leaves through flush(), which reads the projection, masks and target
 * in force at that moment. Code that changes the target or the masks therefore has to flush first.
 * targets_ is a stack whose last entry receives the drawing; beginFrame() puts the offscreen frame
 * at its bottom and endFrame() empties it. Textures are uploaded on first use and tracked by
 * revision in textures_.
 */
#include "engine/render/GlRenderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/FrameFit.h"
#include "engine/render/ImageWriter.h"
#include "engine/render/Program.h"
#include "engine/render/ProgramCache.h"
#include "engine/render/ShaderState.h"
#include "engine/render/Shaders.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/View.h"
#include "engine/scene/Texture.h"

namespace engine {
namespace {

// Not an owner. A successful init() overwrites it, so the last renderer made wins, and that
// renderer's destructor sets it back to null.
GlRenderer* theCurrent = nullptr;
uint64_t theEpoch = 1;

void orthographic(const Rect& world, float* m) {
  std::fill(m, m + 16, 0.f);
  m[0] = 2.f / world.size.width;
  m[5] = 2.f / world.size.height;
  m[10] = -1.f;
  m[12] = -1.f - 2.f * world.origin.x / world.size.width;
  m[13] = -1.f - 2.f * world.origin.y / world.size.height;
  m[15] = 1.f;
}

// Keeps the target's content premultiplied whatever the colour factors are.
GLenum alphaSourceFactor(unsigned colorSource) { return colorSource == GL_SRC_ALPHA ? GL_ONE : colorSource; }

// Without a view, one world unit is one frame pixel and the origin is the bottom left corner.
Rect frameWorld(int frameWidth, int frameHeight) {
  const View* view = Director::getInstance()->getView();
  if (!view) return Rect(0, 0, static_cast<float>(frameWidth), static_cast<float>(frameHeight));
  return Rect(view->getVisibleOrigin(), view->getVisibleSize());
}

// glReadPixels delivers the bottom row first, while images here keep the top row first. With three
// rows, row 0 goes to 2, row 1 stays and row 2 goes to 0. Pixels are taken as four bytes with no
// padding between rows.
std::vector<uint8_t> flippedRows(const std::vector<uint8_t>& pixels, int width, int height) {
  std::vector<uint8_t> out(pixels.size());
  const size_t stride = static_cast<size_t>(width) * 4;
  for (int row = 0; row < height; ++row) {
    std::copy_n(&pixels[static_cast<size_t>(row) * stride], stride,
                &out[static_cast<size_t>(height - 1 - row) * stride]);
  }
  return out;
}

}  // namespace

// When init() fails, the half-made renderer is destroyed on return. Its destructor sees that it is
// not theCurrent and leaves the shared hooks and the epoch alone.
std::unique_ptr<GlRenderer> GlRenderer::create(int frameWidth, int frameHeight, std::string& error) {
  std::unique_ptr<GlRenderer> renderer(new GlRenderer());
  if (!renderer->init(frameWidth, frameHeight, error)) return nullptr;
  return renderer;
}

GlRenderer* GlRenderer::current() { return theCurrent; }

uint64_t GlRenderer::contextEpoch() { return theEpoch; }

bool GlRenderer::init(int frameWidth, int frameHeight, std::string& error) {
  // glGetString returns null when no context is current, which makes it a cheap test before GL
  // objects are made.
  if (!glGetString(GL_VERSION)) {
    error = "no current OpenGL ES context";
    return false;
  }
  Program::setContextEpoch(theEpoch);
  frame_ = Framebuffer::create(frameWidth, frameHeight, true, error);
  if (!frame_) return false;
  spriteProgram_ = Program::create(shaders::spriteVertex, shaders::spriteFragment);
  alphaTestProgram_ = Program::create(shaders::spriteVertex, shaders::alphaTestFragment);
  if (!spriteProgram_ || !alphaTestProgram_) {
    error = "the built-in shader programs do not compile";
    return false;
  }
  // Looked up once here, because flush() needs it for every batch drawn while a mask is being
  // shaped.
  alphaThresholdLocation_ = alphaTestProgram_->uniformLocation("u_alphaThreshold");
  ProgramCache::add("engine.sprite", spriteProgram_.get());
  ProgramCache::add("engine.alphaTest", alphaTestProgram_.get());

  // One opaque white texel stands in wherever a draw names no texture, so vertex colours come
  // through unchanged and the sprite program needs no untextured variant.
  const uint8_t white[4] = {255, 255, 255, 255};
  glGenTextures(1, &whiteTexture_);
  glBindTexture(GL_TEXTURE_2D, whiteTexture_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
  // The GL default minifying filter expects mipmaps, and a texture without them counts as
  // incomplete and does not sample its own texels.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  // Rows are exchanged with GL tightly packed, in uploads and in readPixels() alike.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  // textures_ is keyed by address, so an entry has to go when its texture does; otherwise a new
  // texture at the same address would inherit the old record. The lambda holds a raw this, which
  // is why the destructor takes the hook out again.
  Texture::setDestroyHook([this](Texture& texture) { forget(texture); });
  installImageWriter();
  theCurrent = this;
  return true;
}

GlRenderer::~GlRenderer() {
  // A renderer whose set-up failed never took over the shared hooks, so it leaves them be.
  const bool installed = theCurrent == this;
  if (installed) {
    theCurrent = nullptr;
    Texture::setDestroyHook(nullptr);
  }
  // Texture objects can outlive the renderer, so their handles are zeroed along with the GL names
  // they referred to.
  for (auto& [texture, record] : textures_) {
    glDeleteTextures(1, &record.handle);
    texture->setGpuHandle(0);
  }
  textures_.clear();
  if (whiteTexture_) glDeleteTextures(1, &whiteTexture_);
  if (installed) ProgramCache::clear();
  spriteProgram_.reset();
  alphaTestProgram_.reset();
  layers_.clear();
  frame_.reset();
  // The epoch moves on after the programs, layers and frame have been released, so those releases
  // still run under the epoch they were made in.
  if (installed) {
    ++theEpoch;
    Program::setContextEpoch(theEpoch);
  }
}

// --- textures ------------------------------------------------------------------------------

uint32_t GlRenderer::textureHandle(Texture* texture) {
  if (!texture) return whiteTexture_;
  // A texture seen for the first time gets a default record, whose handle 0 marks it as fresh,
  // since glGenTextures does not hand out 0.
  TextureRecord& record = textures_[texture];
  const bool fresh = record.handle == 0;
  const bool stale = fresh || record.revision != texture->revision();
  const bool refilter = fresh || record.smooth != texture->isSmooth();
  // The common case, a texture already up to date, costs no GL call.
  if (!stale && !refilter) return record.handle;
  if (fresh) {
    glGenTextures(1, &record.handle);
    texture->setGpuHandle(record.handle);
  }
  glBindTexture(GL_TEXTURE_2D, record.handle);
  if (stale) {
    const Image* pixels = texture->pixels();
    // A texture without pixels still gets storage, a single transparent texel, so its handle can
    // be bound and sampled like the others.
    if (pixels && !pixels->isEmpty()) {
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, pixels->width(), pixels->height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                   pixels->data());
    } else {
      const uint8_t clear[4] = {0, 0, 0, 0};
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, clear);
    }
    record.revision = texture->revision();
    // Pictures from files decode again if ever needed; the GL copy is the one drawn.
    texture->releasePixels();
    // OpenGL ES 2 samples textures whose sides are not powers of two only with clamped wrapping
    // and a filter without mipmaps, so both are set explicitly.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  }
  // A change of smoothing alone sets the filters and skips the upload, so pixels that were already
  // released are not asked for again.
  if (refilter) {
    record.smooth = texture->isSmooth();
    const GLint filter = record.smooth ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  }
  return record.handle;
}

// Runs from the texture destroy hook. Textures that were never drawn have no record and need
// nothing.
void GlRenderer::forget(Texture& texture) {
  auto it = textures_.find(&texture);
  if (it == textures_.end()) return;
  // A batch may still name it: draw that first.
  if (batch_.texture == it->second.handle) flush();
  glDeleteTextures(1, &it->second.handle);
  texture.setGpuHandle(0);
  textures_.erase(it);
}

// --- drawing -------------------------------------------------------------------------------

void GlRenderer::beginFrame() {
  // Emptied before pushTarget() flushes, so vertices left over from an unfinished frame are
  // dropped instead of drawn into the new one.
  targets_.clear();
  pushTarget(*frame_, frameWorld(frame_->width(), frame_->height()));
  glDisable(GL_STENCIL_TEST);
  // glClear obeys the colour and stencil write masks, and masked drawing can leave either of them
  // closed. Both are opened so the clear reaches the whole frame.
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glStencilMask(0xFF);
  glClearColor(0.f, 0.f, 0.f, 1.f);
  glClearStencil(0);
  glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void GlRenderer::endFrame() {
  flush();
  // The frame ends in the driver too, as a buffer swap would end it: without a window nothing
  // else does, and a software rasteriser then keeps every frame's commands queued.
  glFlush();
  if (targets_.size() > 1)
    logAt(LogLevel::Warn, "renderer: %zu targets still open at the frame's end", targets_.size() - 1);
  targets_.clear();
  layerDepth_ = 0;
  layerPushes_.clear();
  // Runs last, with the target stack already empty. present() can be called from here because it
  // pushes a target of its own.
  if (afterFrame_) afterFrame_();
}

void GlRenderer::drawQuad(const QuadCommand& quad) {
  // The renderer owns the GL side of textures; uploading does not change what they show.
  const uint32_t texture = textureHandle(const_cast<Texture*>(quad.texture));
  // The indices 0,1,2 and 2,1,3 make two triangles sharing the edge between corners 1 and 2. No
  // program is passed, as a shader state brings its own and append() falls back to the sprite
  // program without one.
  append(texture, quad.vertices, 4, kQuadIndices, 6, quad.blend, nullptr, quad.shader);
}

// Checks the whole list before anything is queued, so a bad index rejects the entire draw instead
// of leaving part of it in the batch.
void GlRenderer::drawTriangles(const Texture* texture, const Vertex* vertices, size_t vertexCount,
                               const uint16_t* indices, size_t indexCount, BlendMode blend,
                               const Program* program) {
  if (!vertices || !indices || vertexCount == 0 || indexCount == 0) return;
  if (vertexCount > kMaxBatchVertices) {
    logAt(LogLevel::Error, "renderer: %zu vertices in one draw is more than 16-bit indices reach",
          vertexCount);
    return;
  }
  // Once rebased in append(), an index past the caller's own vertices would reach another draw's
  // vertices or run beyond the array that GL reads.
  for (size_t i = 0; i < indexCount; ++i) {
    if (indices[i] >= vertexCount) {
      logAt(LogLevel::Error, "renderer: index %u beyond the %zu vertices given", indices[i], vertexCount);
      return;
    }
  }
  append(textureHandle(const_cast<Texture*>(texture)), vertices, vertexCount, indices, indexCount, blend,
         program);
}

// Adds one draw to the pending batch, first flushing it if the state differs or the vertices would
// not fit. Callers have checked the indices against vertexCount and kept vertexCount within
// kMaxBatchVertices.
void GlRenderer::append(uint32_t texture, const Vertex* vertices, size_t vertexCount, const uint16_t* indices,
                        size_t indexCount, BlendMode blend, const Program* program,
                        const ShaderState* shader) {
  if (targets_.empty()) return;  // outside a frame or target nothing is drawn
  // A shader state decides the program, whatever the caller passed.
  if (shader) program = shader->program();
  const uint64_t revision = program ? program->revision() : 0;
  const uint64_t shaderRevision = shader ? shader->revision() : 0;
  const bool sameState = batch_.texture == texture && batch_.blend == blend && batch_.program == program &&
                         batch_.programRevision == revision && batch_.shader == shader &&
                         batch_.shaderRevision == shaderRevision;
  // A batch holding 65532 vertices still takes a quad, which brings it to exactly 65536 with 65535
  // as the highest index. The next quad would need 65540, so the batch is drawn first.
  if (!sameState || vertices_.size() + vertexCount > kMaxBatchVertices) {
    flush();
    batch_ = Batch{texture, blend, program, revision, shader, shaderRevision};
  }
  // Indices arrive relative to their own draw and are shifted by the vertices already waiting:
  // with 8 queued, a quad's 0,1,2,2,1,3 becomes 8,9,10,10,9,11.
  const auto base = static_cast<uint16_t>(vertices_.size());
  vertices_.insert(vertices_.end(), vertices, vertices + vertexCount);
  for (size_t i = 0; i < indexCount; ++i) indices_.push_back(static_cast<uint16_t>(base + indices[i]));
}

// While a mask is being shaped, the alpha test program replaces even a custom one, because the
// shape depends on which fragments are discarded. Needs an open target.
const Program* GlRenderer::programFor(const Program* requested) const {
  const std::vector<MaskLevel>& masks = targets_.back().masks;
  if (!masks.empty() && masks.back().shaping) return alphaTestProgram_.get();
  return requested ? requested : spriteProgram_.get();
}

// Draws the pending batch with the mask and projection of the innermost target. The batch stores
// neither of them, so changing them before flushing would apply the new state to draws queued
// earlier.
void GlRenderer::flush() {
  if (indices_.empty()) return;
  if (targets_.empty()) {
    vertices_.clear();
    indices_.clear();
    return;
  }
  const Program* program = programFor(batch_.program);
  glUseProgram(program->handle());
  if (program->projectionLocation() >= 0) {
    glUniformMatrix4fv(program->projectionLocation(), 1, GL_FALSE, projection_);
  }
  if (program == alphaTestProgram_.get()) {
    const float threshold = targets_.back().masks.back().threshold;
    // A threshold of 1 or more is passed on as -1. The rectangle and sector clips use this, as
    // they ask for 1.
    glUniform1f(alphaThresholdLocation_, threshold >= 1.f ? -1.f : threshold);
  }
  // Uniform values belong to the program the draw asked for. They are skipped when the alpha test
  // program has taken its place, and for the plain sprite program, which is queued as null.
  if (program == batch_.program) {
    const UniformTable& values = batch_.shader ? batch_.shader->uniforms() : program->uniforms();
    values.apply([this](int unit, Texture* texture) {
      // The unit is selected before textureHandle() runs, since an upload there binds to whichever
      // unit is active. Unit 0 is selected again afterwards because the batch's own texture is
      // bound to it below.
      glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
      glBindTexture(GL_TEXTURE_2D, textureHandle(texture));
    });
    glActiveTexture(GL_TEXTURE0);
  }
  glBindTexture(GL_TEXTURE_2D, batch_.texture);
  glEnable(GL_BLEND);
  // Alpha gets its own source factor. A fragment of alpha 0.5 over an empty target with
  // GL_SRC_ALPHA would store 0.5 * 0.5 = 0.25; with GL_ONE it stores 0.5, which matches the colour
  // already scaled by 0.5.
  glBlendFuncSeparate(batch_.blend.src, batch_.blend.dst, alphaSourceFactor(batch_.blend.src),
                      batch_.blend.dst);

  // With no buffer bound, GL takes the pointers below as client memory. It has read the arrays by
  // the time glDrawElements returns, so they can be cleared right after.
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
  const auto stride = static_cast<GLsizei>(sizeof(Vertex));
  glEnableVertexAttribArray(0);
  glEnableVertexAttribArray(1);
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, &vertices_[0].x);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, &vertices_[0].u);
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, &vertices_[0].color);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices_.size()), GL_UNSIGNED_SHORT, indices_.data());
  ++drawCalls_;
  vertices_.clear();
  indices_.clear();
}

void GlRenderer::flushNow() {
  flush();
  glFlush();
}

// --- targets -------------------------------------------------------------------------------

void GlRenderer::bindTarget(const TargetState& state) {
  const int width = state.target ? state.target->width() : static_cast<int>(state.world.size.width);
  const int height = state.target ? state.target->height() : static_cast<int>(state.world.size.height);
  glBindFramebuffer(GL_FRAMEBUFFER, state.target ? state.target->handle() : 0);
  glViewport(0, 0, width, height);
  orthographic(state.world, projection_);
  applyMaskState();
}

void GlRenderer::pushTarget(const Framebuffer& target, const Rect& world) {
  // What is queued belongs to the target below and has to be drawn before the new one is bound.
  // The Framebuffer is kept by pointer and must stay alive until the matching popTarget().
  flush();
  TargetState state;
  state.target = &target;
  state.world = world;
  targets_.push_back(state);
  bindTarget(targets_.back());
}

// Going back to the outer target also restores its viewport, projection and masks. Its stencil
// marks are still in its own buffer, so its clips carry on. A pop with nothing open leaves the
// frame bound with masking off.
void GlRenderer::popTarget() {
  flush();
  if (!targets_.empty()) targets_.pop_back();
  if (!targets_.empty()) {
    bindTarget(targets_.back());
  } else {
    glBindFramebuffer(GL_FRAMEBUFFER, frame_->handle());
    glDisable(GL_STENCIL_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  }
}

void GlRenderer::clearTarget(const Framebuffer& target, const RgbaF& premultiplied) {
  flush();
  glBindFramebuffer(GL_FRAMEBUFFER, target.handle());
  glDisable(GL_STENCIL_TEST);
  // A mask being shaped keeps colour writes off, which would turn the clear into nothing.
  // bindTarget() puts the mask state back afterwards.
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glClearColor(premultiplied.r, premultiplied.g, premultiplied.b, premultiplied.a);
  glClear(GL_COLOR_BUFFER_BIT);
  if (!targets_.empty()) bindTarget(targets_.back());
}

std::vector<uint8_t> GlRenderer::readPixels(const Framebuffer& target) {
  // Queued draws may be meant for this very target, so they have to land before it is read.
  flush();
  std::vector<uint8_t> pixels(static_cast<size_t>(target.width()) * static_cast<size_t>(target.height()) * 4);
  glBindFramebuffer(GL_FRAMEBUFFER, target.handle());
  glReadPixels(0, 0, target.width(), target.height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  if (!targets_.empty()) bindTarget(targets_.back());
  return pixels;
}

Image* GlRenderer::readFrame() {
  std::vector<uint8_t> pixels = flippedRows(readPixels(*frame_), frame_->width(), frame_->height());
  Image* image = Image::create();
  image->adoptPixels(std::move(pixels), frame_->width(), frame_->height(), true, true);
  return image;
}

std::string GlRenderer::writeScreenshot(const std::string& path) {
  // Checked before the frame is read back, so a wrong extension costs no GL work and leaves no
  // file.
  if (pictureFormatForPath(path) != PictureFormat::Png) return "a screenshot is a .png file: " + path;
  Image* image = readFrame();
  if (!writeImageFile(*image, path, Alpha::Drop)) return "cannot write " + path;
  return "";
}

// Draws the frame's colour texture as one quad on the default framebuffer. A minimised window of
// zero size is skipped.
void GlRenderer::present(int windowWidth, int windowHeight) {
  if (windowWidth <= 0 || windowHeight <= 0) return;
  flush();
  const Size frameSize(static_cast<float>(frame_->width()), static_cast<float>(frame_->height()));
  const FrameFit fit =
      FrameFit::of(frameSize, Size(static_cast<float>(windowWidth), static_cast<float>(windowHeight)));
  // At scale 0.5, a 1280x720 frame covers 640x360 window pixels, starting at the fit's left and
  // top offsets.
  const float w = frameSize.width * fit.scale, h = frameSize.height * fit.scale;
  const float x = fit.left, y = fit.top;  // the bars are even, so top and bottom agree

  TargetState window;
  window.world = Rect(0, 0, static_cast<float>(windowWidth), static_cast<float>(windowHeight));
  // Pushed by hand because the window has no Framebuffer for pushTarget() to take. The entry is
  // needed all the same, since append() and flush() discard drawing when no target is open.
  targets_.push_back(window);
  bindTarget(targets_.back());
  glClearColor(0.f, 0.f, 0.f, 1.f);
  glClear(GL_COLOR_BUFFER_BIT);
  const Rgba8 white = Rgba8::White;
  const Vertex corners[4] = {
      {x, y, 0, 0, white}, {x + w, y, 1, 0, white}, {x, y + h, 0, 1, white}, {x + w, y + h, 1, 1, white}};
  // GL_ONE with GL_ZERO copies the frame over the window without blending, so the alpha stored in
  // the frame has no effect on the colours shown.
  append(frame_->colorTexture(), corners, 4, kQuadIndices, 6, BlendMode(GL_ONE, GL_ZERO), nullptr);
  flush();
  targets_.pop_back();
}

}  // namespace engine
