/*
 * Stamps a brush sprite into a render texture, telling the fragment program through uniforms which
 * part of the target picture lies under each stamp. setBrushShader() has to come first, because
 * setUniform() silently drops values while the brush has no shader state. The point and stroke
 * forms of paint() both end in the list form, which places and draws one stamp at a time.
 * ScribbleShape reuses all this with its own program and blending, plus a shape mask.
 */
#include "widgets/Scribble.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Assert.h"
#include "engine/core/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/GlErrors.h"
#include "engine/render/ProgramCache.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ShaderState.h"
#include "engine/render/Shaders.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Renderer.h"
#include "engine/scene/Sprite.h"
#include "widgets/ScribbleShaders.h"

using namespace engine;

namespace {

const char* const kTag = "scribble";
// Each program under its own key, so a shape brush never picks up the paint program.
const char* const kPaintProgramKey = "kScribbleShaderName";
const char* const kShapeProgramKey = "kScribbleShapeShaderName";

void flush() {
  if (Renderer* renderer = Director::getInstance()->getRenderer()) renderer->flushNow();
}

bool inUnitRange(float value) { return value >= 0.f && value <= 1.f; }

}  // namespace

Scribble::Scribble(Sprite* brush) : brush(brush) {}

Scribble::~Scribble() = default;

void Scribble::useProgram(const char* key, const char* fragmentSource) {
  Program* program = ProgramCache::find(key);
  if (!program) {
    program = Program::create(shaders::spriteVertex, fragmentSource);
    if (logGlErrors("Scribble::setBrushShader")) logTagged(LogLevel::Error, kTag, "the brush program failed");
    // A failed program is not cached, so the next call tries to compile it again.
    if (!program) return;
    ProgramCache::add(key, program);
  }
  // A brush already running this program is left alone, together with its shader state and the
  // values in it.
  if (!brush || (brush->shaderState() && brush->shaderState()->program() == program)) return;
  applyShaderToTree(brush.get(), program);
}

void Scribble::setBrushShader() {
  useProgram(kPaintProgramKey, ScribbleShader_frag);
  setBrushAlphaTestValue(0.f);
  setTargetAlphaTestValue(0.f);
  setTargetSolid(true);
  // Setting the same texture again passes its size and sampler on to the shader state, which may
  // be new at this point.
  if (brush && brush->texture()) setBrush(brush->texture());
}

void Scribble::setUniform(const char* name, Texture* texture) {
  if (brush && brush->shaderState()) brush->shaderState()->set(name, texture);
}
void Scribble::setUniform(const char* name, const Vec2& value) {
  if (brush && brush->shaderState()) brush->shaderState()->set(name, value);
}
void Scribble::setUniform(const char* name, float value) {
  if (brush && brush->shaderState()) brush->shaderState()->set(name, value);
}
void Scribble::setUniform(const char* name, int value) {
  if (brush && brush->shaderState()) brush->shaderState()->set(name, value);
}
void Scribble::setUniform(const char* name, const RgbaF& value) {
  if (brush && brush->shaderState()) brush->shaderState()->set(name, value);
}

void Scribble::setBrush(Texture* texture) {
  if (!brush || !texture) return;
  brush->setTexture(texture);
  // The rectangle is set to the full texture before the size is read, so the program gets the
  // measure of the new picture.
  brush->setTextureRect(Rect(Vec2::Zero, texture->size()));
  const Size size = brush->contentSize();
  setUniform("v_texSize_brush", Vec2(size.width, size.height));
  setUniform("s_texture_brush", texture);
}

void Scribble::setBrushType(BrushType type) {
  brushType = type;
  // ONE, ZERO replaces what the canvas holds, so overlapping stamps don't build up. ZERO, ZERO
  // writes zero to colour and alpha alike, which erases.
  if (brush) brush->setBlend(type == kPaint ? BlendMode(gl::ONE, gl::ZERO) : BlendMode(gl::ZERO, gl::ZERO));
}

bool Scribble::swapHeld(RefPtr<Sprite>& held, Sprite* fresh) {
  // Sprites are compared by texture: a different sprite with the same texture is not taken over. A
  // null `fresh` passes this test and releases the held one.
  if (held && fresh && held->texture() == fresh->texture()) return false;
  held = fresh;
  return true;
}

void Scribble::setTarget(Sprite* fresh) {
  // A null target ends here, after the release, and the uniforms keep the last target's values.
  if (!swapHeld(target, fresh) || !target) return;
  const Size size = target->contentSize();
  setUniform("v_texSize_target", Vec2(size.width, size.height));
  setUniform("s_texture_target", target->texture());
}

void Scribble::setBrushAlphaTestValue(float value) {
  ENGINE_ASSERT(inUnitRange(value), "Apha value must in [0.0,1.0]");
  setUniform("f_alpha_value_brush", value);
}

void Scribble::setTargetAlphaTestValue(float value) {
  ENGINE_ASSERT(inUnitRange(value), "Apha value must in [0.0,1.0]");
  setUniform("f_alpha_value_target", value);
}

void Scribble::setTargetSolid(bool solid) { setUniform("v_solid_brush", solid ? 1 : 0); }

void Scribble::antiAliasing(RenderTexture* canvas) {
  if (canvas && canvas->texture()) canvas->texture()->setSmooth(true);
}

void Scribble::disAntiAliasing(RenderTexture* canvas) {
  if (canvas && canvas->texture()) canvas->texture()->setSmooth(false);
}

void Scribble::removeTargetObserver(RenderTexture* canvas) {
  NotificationCenter::getInstance()->removeObserver(canvas, "event_come_to_background");
  NotificationCenter::getInstance()->removeObserver(canvas, "event_come_to_foreground");
}

void Scribble::paint(Sprite* target, RenderTexture* canvas, const std::vector<Vec2>& points) {
  if (!canvas || !brush) return;
  const Size brushSize = brush->contentSize();
  // This is the parameter, which hides the member of the same name: null falls back to
  // placementReference(), not to the picture held by setTarget(). If that is null too, the offset
  // uniform keeps its last value.
  if (!target) target = placementReference();
  for (const Vec2& world : points) {
    const Vec2 point = canvas->sprite()->toLocal(world);
    if (target) {
      const Size targetSize = target->contentSize();
      const Vec2 at = target->position();
      // The stamp's top left corner in the target picture, with y counted downwards. For a 200 by
      // 100 target at (100, 50), a 20 by 20 brush and a point at (100, 50), it is (90, 40). This
      // assumes that brush and target are anchored at their centres and that the target's position
      // is in the canvas sprite's space.
      setUniform("v_texCoord_target",
                 Vec2((point.x - at.x) + targetSize.width / 2 - brushSize.width / 2,
                      targetSize.height - ((point.y - at.y) + targetSize.height / 2) - brushSize.height / 2));
    }
    brush->setPosition(point);
    canvas->begin();
    brush->visit();
    canvas->end();
    // Every stamp shares one brush sprite, so it is drawn at once, before the next turn changes
    // the position and offset.
    flush();
  }
}

void Scribble::paint(Sprite* target, RenderTexture* canvas, Vec2 point) {
  paint(target, canvas, std::vector<Vec2>{point});
}

// A brush 64 wide at scale 0.5 gives 64 * 0.5 / 4 = 8; without a brush the step is 1.
int Scribble::strokeStep() const {
  if (!brush) return 1;
  // A brush under 4 points wide would give a step of 0 and a stroke that never ends.
  return std::max(1, static_cast<int>(brush->contentSize().width * brush->scaleX() / 4));
}

void Scribble::paint(Sprite* target, RenderTexture* canvas, Vec2 from, Vec2 to) {
  const float distance = from.distance(to);
  const int whole = static_cast<int>(distance);
  const int step = strokeStep();
  std::vector<Vec2> points;
  // A stroke from (0, 0) to (10, 0) with step 4 stamps x = 0, 4 and 8. The end itself is left out,
  // so a following stroke that starts there doesn't stamp it twice. Under a length of 1 the loop
  // doesn't run, which also avoids dividing by a distance of 0.
  for (int d = 0; d < whole; d += step) points.push_back(from + (to - from) * (d / distance));
  paint(target, canvas, points);
}

void ScribbleShape::setBrushShader() {
  useProgram(kShapeProgramKey, ScribbleShapeShader_frag);
  setBrushAlphaTestValue(0.f);
  setTargetSolid(true);
  if (brush && brush->texture()) setBrush(brush->texture());
}

void ScribbleShape::setBrushType(BrushType type) {
  brushType = type;
  if (brush) {
    // This blend expects colours already multiplied by their alpha. Where alpha is 0.5, half of
    // the canvas shows through, so soft edges lie over earlier paint instead of replacing it.
    brush->setBlend(type == kPaint ? BlendMode(gl::ONE, gl::ONE_MINUS_SRC_ALPHA)
                                   : BlendMode(gl::ZERO, gl::ZERO));
  }
}

void ScribbleShape::setTarget(Sprite* fresh) {
  Scribble::setTarget(fresh);
  // Set even when the base ignored a sprite with the same texture: after a flat colour, this flag
  // alone brings the held picture back.
  setUniform("v_taret_type_color", 0);
}

void ScribbleShape::setTarget(const RgbaF& color) {
  setUniform("v_target_color", color);
  setUniform("v_taret_type_color", 1);
}

void ScribbleShape::setShape(Sprite* fresh) {
  // As with the target, a null shape is released without touching the uniforms, and
  // placementReference() is null from then on.
  if (!swapHeld(shape, fresh) || !shape) return;
  const Size size = shape->contentSize();
  setUniform("v_texSize_shape", Vec2(size.width, size.height));
  setUniform("s_texture_shape", shape->texture());
}
