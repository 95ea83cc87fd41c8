/*
 * Checks what a sprite takes from its texture and what it hands to the renderer. Pictures are
 * generated in a temporary folder, sprites are made from them by file, rectangle, texture or
 * frame, and a recording renderer captures the quads of a visit. The tests then compare corners,
 * texture coordinates, colours and blend modes with values worked out by hand. Content size and
 * drawn size are separate things here: the size can be set freely, while the quad follows the
 * texture rectangle.
 */
#include <gtest/gtest.h>

#include "SceneTestSupport.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/TextureCache.h"

using namespace engine;
using namespace scenetest;

namespace {

// The two pictures differ in width and height, so a content size alone tells which one a sprite
// uses. The base SetUp has to run first, as it prepares the Director.
class SpriteTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    folder_.writeSolidPng("wide.png", 8, 4, Rgba8(255, 0, 0, 255));
    folder_.writeSolidPng("tall.png", 2, 6, Rgba8(0, 255, 0, 255));
  }
  // The identity matrix makes the given node the root, so vertices come out in its parent's space.
  // The quads are copied out before the renderer goes away.
  std::vector<QuadCommand> drawn(Node* node) {
    RecordingRenderer renderer;
    node->visit(renderer, Affine::Identity);
    return renderer.quads;
  }
  PictureFolder folder_;
};

// Callers rely on the vertex order bottom left, bottom right, top left, top right. Texture v runs
// downwards, so an upright picture has its largest v at the bottom.
void expectCorner(const Vertex& v, float x, float y, float u, float t) {
  EXPECT_FLOAT_EQ(v.x, x);
  EXPECT_FLOAT_EQ(v.y, y);
  EXPECT_FLOAT_EQ(v.u, u);
  EXPECT_FLOAT_EQ(v.v, t);
}

TEST_F(SpriteTest, ContentSizeFollowsTheTextureRectangle) {
  struct Case {
    const char* what;
    Sprite* (*make)();
    Size expected;
  };
  // Sprites are made by functions so that creation waits until the loop, when the files exist and
  // the error log is in place. The cast on the null pointer picks the Texture overload. A missing
  // file still has to give a usable sprite of zero size, not null.
  const Case cases[] = {
      {"empty", [] { return Sprite::create(); }, Size::Zero},
      {"whole file", [] { return Sprite::create("wide.png"); }, Size(8, 4)},
      {"rectangle of a file", [] { return Sprite::create("wide.png", Rect(2, 1, 3, 2)); }, Size(3, 2)},
      {"missing file", [] { return Sprite::create("none.png"); }, Size::Zero},
      {"null texture", [] { return Sprite::create(static_cast<Texture*>(nullptr)); }, Size::Zero},
      {"frame", [] { return Sprite::create(SpriteFrame::create("tall.png", Rect(0, 1, 2, 4))); }, Size(2, 4)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ErrorLog quiet;
    Sprite* sprite = c.make();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->contentSize(), c.expected);
    EXPECT_EQ(sprite->anchor(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(sprite->opacity(), 255);
    EXPECT_EQ(sprite->color(), Rgb8::White);
  }
}

// Changing only the texture leaves the 8 x 4 rectangle, even though the new picture is 2 x 6.
// Changing the file or the frame replaces the rectangle and the size with it. A sprite that has no
// texture yet has no rectangle to keep, so it takes the full picture.
TEST_F(SpriteTest, SwapsByFileTextureAndFrame) {
  Sprite* sprite = Sprite::create("wide.png");
  Texture* tall = Director::getInstance()->getTextureCache()->load("tall.png");

  sprite->setTexture(tall);  // keeps the rectangle and size
  EXPECT_EQ(sprite->texture(), tall);
  EXPECT_EQ(sprite->contentSize(), Size(8, 4));

  sprite->setTextureFile("tall.png");  // takes the whole new picture
  EXPECT_EQ(sprite->contentSize(), Size(2, 6));
  EXPECT_EQ(sprite->textureRect(), Rect(0, 0, 2, 6));

  Sprite* empty = Sprite::create();
  empty->setTexture(tall);  // an empty sprite takes the whole texture
  EXPECT_EQ(empty->contentSize(), Size(2, 6));

  sprite->setFrame(SpriteFrame::create("wide.png", Rect(1, 1, 5, 2)));
  EXPECT_EQ(sprite->contentSize(), Size(5, 2));
  // The frame reflects the sprite's present texture and rectangle, so it can be read back after a
  // swap.
  SpriteFrame* now = sprite->currentFrame();
  EXPECT_EQ(now->texture(), sprite->texture());
  EXPECT_EQ(now->rect(), Rect(1, 1, 5, 2));

  // A frame without a texture takes the sprite's texture away; this is how a sprite is emptied
  // again.
  sprite->setFrame(SpriteFrame::create());
  EXPECT_EQ(sprite->texture(), nullptr);
  sprite->setContentSize(Size(30, 30));  // kept, and nothing is drawn
  EXPECT_EQ(sprite->contentSize(), Size(30, 30));
  EXPECT_TRUE(drawn(sprite).empty());
}

TEST_F(SpriteTest, DrawsItsRectangleInWorldSpace) {
  RefPtr<Node> parent(Node::create());
  parent->setPosition(100, 100);
  Sprite* sprite = Sprite::create("wide.png");
  sprite->setContentSize(Size(80, 40));  // setting the size by hand does not stretch
  // Back at 8 x 4 the anchor point is (4, 2), so around (100, 100) the corners span 96 to 104 and
  // 98 to 102.
  sprite->setContentSize(Size(8, 4));
  parent->addChild(sprite);

  const std::vector<QuadCommand> quads = drawn(parent.get());
  ASSERT_EQ(quads.size(), 1u);
  const QuadCommand& quad = quads[0];
  EXPECT_EQ(quad.texture, sprite->texture());
  EXPECT_EQ(quad.blend, BlendMode::AlphaPremultiplied);
  EXPECT_EQ(quad.shader, nullptr);
  expectCorner(quad.vertices[0], 96, 98, 0, 1);
  expectCorner(quad.vertices[1], 104, 98, 1, 1);
  expectCorner(quad.vertices[2], 96, 102, 0, 0);
  expectCorner(quad.vertices[3], 104, 102, 1, 0);
  EXPECT_EQ(quad.vertices[0].color, Rgba8(255, 255, 255, 255));
}

TEST_F(SpriteTest, HandSetSizeNeverStretchesThePicture) {
  Sprite* sprite = Sprite::create("wide.png");
  // With a centred anchor the size of 80 x 40 would shift the quad by (-40, -20). Anchoring at the
  // corner leaves the far vertex at the picture's own 8 x 4.
  sprite->setAnchor(Vec2::Zero);
  sprite->setContentSize(Size(80, 40));
  const std::vector<QuadCommand> quads = drawn(sprite);
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_FLOAT_EQ(quads[0].vertices[3].x, 8);
  EXPECT_FLOAT_EQ(quads[0].vertices[3].y, 4);
}

TEST_F(SpriteTest, SubRectangleAndFlipsPickTextureCoordinates) {
  struct Case {
    const char* what;
    bool flipX, flipY;
    float u0, u1, vBottom, vTop;
  };
  // The rectangle (2, 1, 4, 2) in an 8 x 4 picture spans u from 2/8 to 6/8 and v from 1/4 at the
  // top to 3/4 at the bottom. A flip swaps the texture coordinates and leaves the positions alone.
  const Case cases[] = {
      {"upright", false, false, 0.25f, 0.75f, 0.75f, 0.25f},
      {"flipped x", true, false, 0.75f, 0.25f, 0.75f, 0.25f},
      {"flipped y", false, true, 0.25f, 0.75f, 0.25f, 0.75f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Sprite* sprite = Sprite::create("wide.png", Rect(2, 1, 4, 2));
    sprite->setFlipX(c.flipX);
    sprite->setFlipY(c.flipY);
    sprite->setAnchor(Vec2::Zero);
    const std::vector<QuadCommand> quads = drawn(sprite);
    ASSERT_EQ(quads.size(), 1u);
    // Vertices 0 and 3 are opposite corners, so together they cover both ends of u and v.
    expectCorner(quads[0].vertices[0], 0, 0, c.u0, c.vBottom);
    expectCorner(quads[0].vertices[3], 4, 2, c.u1, c.vTop);
    EXPECT_EQ(sprite->anchor(), Vec2::Zero);
  }
}

TEST_F(SpriteTest, DrawnColourIsDisplayedColourPremultiplied) {
  RefPtr<Node> parent(Node::create());
  parent->setOpacity(128);
  Sprite* sprite = Sprite::create("wide.png");
  sprite->setColor(Rgb8(255, 128, 0));
  parent->addChild(sprite);
  std::vector<QuadCommand> quads = drawn(parent.get());
  ASSERT_EQ(quads.size(), 1u);
  // The parent's 128 becomes the alpha, and colour is multiplied by it: 255 gives 128, and 128 *
  // 128 / 255 = 64.25 gives 64.
  EXPECT_EQ(quads[0].vertices[0].color, Rgba8(128, 64, 0, 128));

  sprite->setBlend(BlendMode(gl::ZERO, gl::ONE_MINUS_SRC_ALPHA));
  sprite->addChild(Sprite::create("tall.png"));
  quads = drawn(parent.get());
  ASSERT_EQ(quads.size(), 2u);
  EXPECT_EQ(quads[0].blend, BlendMode(gl::ZERO, gl::ONE_MINUS_SRC_ALPHA));
  EXPECT_EQ(quads[1].blend, BlendMode::AlphaPremultiplied);  // never the children's
}

TEST_F(SpriteTest, NothingIsDrawnForPlaceholdersHiddenOrFlattenedNodes) {
  ErrorLog quiet;
  struct Case {
    const char* what;
    void (*prepare)(Sprite*, Node* parent);
  };
  // Each row stops the drawing in a different way: no usable texture, an invisible ancestor, or a
  // matrix that flattens the quad to a point. The sprite's own visible flag must not change in the
  // process.
  const Case cases[] = {
      {"placeholder", [](Sprite* s, Node*) { s->setTextureFile("none.png"); }},
      {"hidden parent", [](Sprite*, Node* parent) { parent->setVisible(false); }},
      {"scale 0", [](Sprite*, Node* parent) { parent->setScale(0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RefPtr<Node> parent(Node::create());
    Sprite* sprite = Sprite::create("wide.png");
    parent->addChild(sprite);
    c.prepare(sprite, parent.get());
    EXPECT_TRUE(drawn(parent.get()).empty());
    EXPECT_TRUE(sprite->isVisible());
  }
}

// The expected order is z -2, z -1, the parent itself, then z 0. The children are added in the
// reverse of that, so insertion order cannot pass by accident.
TEST_F(SpriteTest, VisitDrawsNegativeZChildrenFirst) {
  RefPtr<Sprite> parent(Sprite::create("wide.png"));
  Sprite* under = Sprite::create("tall.png");
  Sprite* over = Sprite::create("tall.png");
  Sprite* underFirst = Sprite::create("tall.png");
  parent->addChild(over, 0);
  parent->addChild(under, -1);
  parent->addChild(underFirst, -2);
  // Opacity serves as a label: the parent is fully opaque, so each child's value arrives unchanged
  // as vertex alpha.
  under->setOpacity(1);
  underFirst->setOpacity(2);
  over->setOpacity(3);
  const std::vector<QuadCommand> quads = drawn(parent.get());
  ASSERT_EQ(quads.size(), 4u);
  EXPECT_EQ(quads[0].vertices[0].color.a, 2);
  EXPECT_EQ(quads[1].vertices[0].color.a, 1);
  EXPECT_EQ(quads[2].vertices[0].color.a, 255);
  EXPECT_EQ(quads[3].vertices[0].color.a, 3);
}

}  // namespace
