/*
 * Turns a texture and a rectangle of it into one quad per draw call. The factories and init forms
 * funnel into initSprite, which sets the texture and then the rectangle; later changes reuse the
 * same two steps, useTexture and setTextureRect. useTexture keeps the blend mode in line with the
 * texture's alpha kind until setBlend pins it. draw changes none of this state: it combines it
 * with the displayed colour and opacity inherited from Node.
 */
#include "engine/scene/Sprite.h"

#include <utility>

#include "engine/runtime/Director.h"
#include "engine/scene/Renderer.h"
#include "engine/scene/TextureCache.h"

namespace engine {
namespace {

// new (nothrow) Sprite, then the given init; autoreleased on success, deleted on failure.
template <typename Init>
Sprite* makeSprite(Init init) {
  auto* sprite = new (std::nothrow) Sprite();
  if (sprite && init(*sprite)) {
    sprite->autorelease();
    return sprite;
  }
  delete sprite;
  return nullptr;
}

Texture* loadTexture(const std::string& path) {
  return Director::getInstance()->getTextureCache()->load(path);
}

Rect wholeTexture(const Texture* texture) { return texture ? Rect(Vec2::Zero, texture->size()) : Rect::Zero; }

// Adding 127 before the division rounds to the nearest value: 3 at alpha 128 is (384 + 127) / 255
// = 2, where plain division would give 1. Scaling by 255 leaves a value unchanged.
uint8_t scaleChannel(uint8_t value, uint8_t by) {
  return static_cast<uint8_t>((static_cast<unsigned>(value) * by + 127) / 255);
}

}  // namespace

Sprite* Sprite::create() {
  return makeSprite([](Sprite& s) { return s.init(); });
}
Sprite* Sprite::create(const std::string& path) {
  return makeSprite([&](Sprite& s) { return s.initFromFile(path); });
}
Sprite* Sprite::create(const std::string& path, const Rect& rect) {
  return makeSprite([&](Sprite& s) { return s.initFromFile(path, rect); });
}
Sprite* Sprite::create(Texture* texture) {
  return makeSprite([&](Sprite& s) { return s.initFromTexture(texture); });
}
Sprite* Sprite::create(Texture* texture, const Rect& rect) {
  return makeSprite([&](Sprite& s) { return s.initFromTexture(texture, rect); });
}
Sprite* Sprite::create(SpriteFrame* frame) {
  return makeSprite([&](Sprite& s) { return s.initFromFrame(frame); });
}

Sprite::Sprite() { anchor_ = Vec2(0.5f, 0.5f); }

bool Sprite::init() { return initSprite(nullptr, Rect::Zero); }

bool Sprite::initFromFile(const std::string& path) {
  Texture* texture = loadTexture(path);
  return initSprite(texture, wholeTexture(texture));
}

bool Sprite::initFromFile(const std::string& path, const Rect& rect) {
  return initSprite(loadTexture(path), rect);
}

bool Sprite::initFromTexture(Texture* texture) { return initSprite(texture, wholeTexture(texture)); }

bool Sprite::initFromTexture(Texture* texture, const Rect& rect) { return initSprite(texture, rect); }

bool Sprite::initFromFrame(SpriteFrame* frame) {
  if (!frame) return initSprite(nullptr, Rect::Zero);
  return initSprite(frame->texture(), frame->rect());
}

bool Sprite::initSprite(Texture* texture, const Rect& rect) {
  if (!Node::init()) return false;
  useTexture(texture);
  // A rectangle without a texture would give an empty sprite a size, so it is dropped.
  setTextureRect(texture ? rect : Rect::Zero);
  return true;
}

void Sprite::setTextureFile(const std::string& path) {
  Texture* texture = loadTexture(path);
  useTexture(texture);
  setTextureRect(wholeTexture(texture));
}

void Sprite::setTexture(Texture* texture) {
  // Read before useTexture overwrites texture_, since a sprite that already had a texture must
  // keep its rectangle.
  const bool hadTexture = texture_.get() != nullptr;
  useTexture(texture);
  if (!hadTexture && texture) setTextureRect(wholeTexture(texture));
}

void Sprite::setTextureRect(const Rect& rect) {
  textureRect_ = rect;
  setContentSize(rect.size);
}

void Sprite::setFrame(SpriteFrame* frame) {
  // Null leaves the sprite as it is, unlike initFromFrame, where null makes an empty sprite.
  if (!frame) return;
  useTexture(frame->texture());
  setTextureRect(frame->rect());
}

SpriteFrame* Sprite::currentFrame() const { return SpriteFrame::create(texture_.get(), textureRect_); }

void Sprite::setBlend(const BlendMode& blend) {
  blend_ = blend;
  blendSet_ = true;
}

void Sprite::useTexture(Texture* texture) {
  texture_ = RefPtr<Texture>(texture);
  if (!blendSet_) {
    // No texture counts as premultiplied, the same mode the field starts with.
    const bool straight = texture && !texture->isPremultiplied();
    blend_ = straight ? BlendMode::AlphaNonPremultiplied : BlendMode::AlphaPremultiplied;
  }
}

void Sprite::draw(Renderer& renderer, const Affine& toWorld) {
  Texture* texture = texture_.get();
  if (!texture || texture->isPlaceholder()) return;
  const float w = textureRect_.size.width, h = textureRect_.size.height;
  const float texW = static_cast<float>(texture->pixelWidth());
  const float texH = static_cast<float>(texture->pixelHeight());
  // Also guards the divisions by texW and texH below.
  if (w == 0.f || h == 0.f || texW == 0.f || texH == 0.f) return;

  // v runs down the picture from its top row, as the pixels are stored.
  float left = textureRect_.origin.x / texW, right = (textureRect_.origin.x + w) / texW;
  // In a texture 256 pixels high, a rectangle at y 64 and 32 high gives top 0.25 and bottom 0.375.
  float top = textureRect_.origin.y / texH, bottom = (textureRect_.origin.y + h) / texH;
  // Swapping texture coordinates mirrors the picture while the corners stay put, so position and
  // size do not change.
  if (flipX_) std::swap(left, right);
  if (flipY_) std::swap(top, bottom);

  const uint8_t alpha = displayedOpacity_;
  Rgba8 color(displayedColor_, alpha);
  // Premultiplied texels need a premultiplied tint, or a fading sprite would keep its brightness:
  // white at opacity 128 becomes (128, 128, 128, 128). With straight alpha the colour goes through
  // unscaled.
  if (texture->isPremultiplied()) {
    color = Rgba8(scaleChannel(color.r, alpha), scaleChannel(color.g, alpha), scaleChannel(color.b, alpha),
                  alpha);
  }

  QuadCommand quad;
  quad.texture = texture;
  quad.blend = blend_;
  quad.shader = shaderState();
  // The order must match QuadCommand::vertices. Node y runs up while v runs down, so the corners
  // at y 0 take the bottom v.
  const Vec2 corners[4] = {{0.f, 0.f}, {w, 0.f}, {0.f, h}, {w, h}};
  const float us[4] = {left, right, left, right};
  const float vs[4] = {bottom, bottom, top, top};
  for (int i = 0; i < 4; ++i) {
    const Vec2 p = toWorld.apply(corners[i]);
    quad.vertices[i] = Vertex{p.x, p.y, us[i], vs[i], color};
  }
  renderer.drawQuad(quad);
}

}  // namespace engine
