/*
 * Paints a layer as one quad of a single colour. The create() overloads lead to initWithFill(),
 * which stores the fill, and draw() combines it with the displayed colour and opacity on each
 * call, so a changed fill shows at the next draw.
 */
#include "engine/scene/ColorLayer.h"

#include "engine/scene/Renderer.h"

namespace engine {
namespace {

uint8_t scaleChannel(uint8_t value, uint8_t by) {
  // Adding 127 rounds to the nearest value instead of down. 255 leaves the other factor unchanged,
  // and 128 by 128 gives 64.
  return static_cast<uint8_t>((static_cast<unsigned>(value) * by + 127) / 255);
}

}  // namespace

ColorLayer* ColorLayer::create() { return createObject<ColorLayer>(); }

ColorLayer* ColorLayer::create(const Rgba8& fill) {
  // initWithFill is overloaded, so the cast is needed to pick which member pointer is passed.
  return createObjectWith<ColorLayer>(
      static_cast<bool (ColorLayer::*)(const Rgba8&)>(&ColorLayer::initWithFill), fill);
}

ColorLayer* ColorLayer::create(const Rgba8& fill, float width, float height) {
  return createObjectWith<ColorLayer>(
      static_cast<bool (ColorLayer::*)(const Rgba8&, float, float)>(&ColorLayer::initWithFill), fill, width,
      height);
}

bool ColorLayer::init() { return initWithFill(Rgba8(0, 0, 0, 0)); }

bool ColorLayer::initWithFill(const Rgba8& fill) {
  if (!Layer::init()) return false;
  fill_ = fill;
  return true;
}

bool ColorLayer::initWithFill(const Rgba8& fill, float width, float height) {
  if (!initWithFill(fill)) return false;
  setContentSize(Size(width, height));
  return true;
}

void ColorLayer::draw(Renderer& renderer, const Affine& toWorld) {
  const Rgba8 color(scaleChannel(fill_.r, displayedColor_.r), scaleChannel(fill_.g, displayedColor_.g),
                    scaleChannel(fill_.b, displayedColor_.b), scaleChannel(fill_.a, displayedOpacity_));
  if (color.a == 0) return;
  QuadCommand quad;
  // The colour channels above are not multiplied by alpha, so the blend has to do it.
  quad.blend = BlendMode::AlphaNonPremultiplied;
  const float w = contentSize_.width, h = contentSize_.height;
  const Vec2 corners[4] = {{0.f, 0.f}, {w, 0.f}, {0.f, h}, {w, h}};
  for (int i = 0; i < 4; ++i) {
    // Transforming each corner separately lets the quad follow rotation and skew, not just
    // position and scale.
    const Vec2 p = toWorld.apply(corners[i]);
    quad.vertices[i] = Vertex{p.x, p.y, 0.f, 0.f, color};
  }
  renderer.drawQuad(quad);
}

}  // namespace engine
