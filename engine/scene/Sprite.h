#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/scene/Node.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/Texture.h"

namespace engine {

// A node that shows a rectangle of a texture. The picture covers Rect(0, 0, texture rectangle
// size) in the node's space; the content size follows the texture rectangle, and setting it
// by hand never stretches the picture.
class Sprite : public Node {
 public:
  // No texture, size 0 x 0, draws nothing.
  static Sprite* create();
  static Sprite* create(const std::string& path);
  static Sprite* create(const std::string& path, const Rect& rect);
  // Null gives an empty sprite.
  static Sprite* create(Texture* texture);
  static Sprite* create(Texture* texture, const Rect& rect);
  static Sprite* create(SpriteFrame* frame);
  static Sprite* createWithTexture(Texture* texture) { return create(texture); }
  static Sprite* createWithSpriteFrame(SpriteFrame* frame) { return create(frame); }
  Sprite();

  // Every form ends in initSprite, so a subclass overriding it sees them all.
  bool init() override;
  virtual bool initFromFile(const std::string& path);
  virtual bool initFromFile(const std::string& path, const Rect& rect);
  virtual bool initFromTexture(Texture* texture);
  virtual bool initFromTexture(Texture* texture, const Rect& rect);
  virtual bool initFromFrame(SpriteFrame* frame);
  virtual bool initSprite(Texture* texture, const Rect& rect);

  // The placeholder after a failed load, null for an empty sprite.
  Texture* texture() const { return texture_.get(); }
  // Loads through the cache and shows the whole new picture (the size follows it).
  void setTextureFile(const std::string& path);
  // Keeps the texture rectangle and size, except on a sprite without a texture, which takes
  // the whole texture.
  virtual void setTexture(Texture* texture);
  // In the texture's points, origin at its top-left, y down; sets the content size.
  virtual void setTextureRect(const Rect& rect);
  const Rect& textureRect() const { return textureRect_; }

  // Takes the frame's texture, rectangle and size.
  virtual void setFrame(SpriteFrame* frame);
  void setSpriteFrame(SpriteFrame* frame) { setFrame(frame); }
  void setDisplayFrame(SpriteFrame* frame) { setFrame(frame); }
  // A new frame of what the sprite shows now.
  SpriteFrame* currentFrame() const;

  // Mirror the picture inside the content rectangle only.
  void setFlipX(bool flip) { flipX_ = flip; }
  void setFlipY(bool flip) { flipY_ = flip; }
  bool isFlipX() const { return flipX_; }
  bool isFlipY() const { return flipY_; }

  // The sprite's own drawing only. Until set, it follows the texture's alpha kind.
  void setBlend(const BlendMode& blend);
  const BlendMode& blend() const { return blend_; }

  void draw(Renderer& renderer, const Affine& toWorld) override;

 private:
  void useTexture(Texture* texture);

  RefPtr<Texture> texture_;
  Rect textureRect_;
  bool flipX_ = false;
  bool flipY_ = false;
  BlendMode blend_ = BlendMode::AlphaPremultiplied;
  bool blendSet_ = false;
};

}  // namespace engine
