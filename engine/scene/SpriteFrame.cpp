/*
 * Pairs a retained texture with a rectangle; the path form loads through the director's cache,
 * then joins the texture form.
 */
#include "engine/scene/SpriteFrame.h"

#include "engine/runtime/Director.h"
#include "engine/scene/TextureCache.h"

namespace engine {

SpriteFrame* SpriteFrame::create() { return createObject<SpriteFrame>(); }

SpriteFrame* SpriteFrame::create(const std::string& path, const Rect& rect) {
  return create(Director::getInstance()->getTextureCache()->load(path), rect);
}

SpriteFrame* SpriteFrame::create(Texture* texture, const Rect& rect) {
  return createObject<SpriteFrame>(texture, rect);
}

bool SpriteFrame::init(Texture* texture, const Rect& rect) {
  texture_ = RefPtr<Texture>(texture);
  // Without a texture the rectangle is dropped, so size() reads zero.
  rect_ = texture ? rect : Rect::Zero;
  return true;
}

}  // namespace engine
