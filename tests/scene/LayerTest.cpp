/*
 * Checks the geometry, drawing and input switches of layers. Drawing tests visit a layer with a
 * RecordingRenderer and inspect the quads it collected, which shows colour, position and order
 * without a screen. The switch test looks at the getters alone; delivery of real input is not
 * exercised here.
 */
#include <gtest/gtest.h>

#include "SceneTestSupport.h"
#include "engine/runtime/Director.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

using namespace engine;
using namespace scenetest;

namespace {

using LayerTest = SceneTest;

// Starts from the identity transform, so the vertices of an unparented node come out at its own
// position. The commands are returned by value because the renderer is gone once the function
// returns.
std::vector<QuadCommand> drawn(Node* node) {
  RecordingRenderer renderer;
  node->visit(renderer, Affine::Identity);
  return renderer.quads;
}

TEST_F(LayerTest, LayersAndScenesFillTheWindowWithTheirAnchorIgnored) {
  const Size window = Director::getInstance()->getWindowSize();
  RefPtr<Node> nodes[] = {RefPtr<Node>(Layer::create()), RefPtr<Node>(ColorLayer::create()),
                          RefPtr<Node>(Scene::create())};
  for (const RefPtr<Node>& node : nodes) {
    SCOPED_TRACE(className(node.get()));
    EXPECT_EQ(node->contentSize(), window);
    EXPECT_EQ(node->position(), Vec2::Zero);
    EXPECT_EQ(node->anchor(), Vec2(0.5f, 0.5f));
    EXPECT_TRUE(node->isAnchorIgnored());
  }
}

TEST_F(LayerTest, LayerSpaceIsWorldSpace) {
  RefPtr<Scene> scene(Scene::create());
  Layer* layer = Layer::create();
  layer->setContentSize(Size(640, 960));
  scene->addChild(layer);
  // The layer's anchor of (0.5, 0.5) must not count here: if it did, a 640x960 layer would shift
  // by (-320, -480) and these points would not map to themselves.
  EXPECT_EQ(layer->toWorld(Vec2(123, 456)), Vec2(123, 456));
  EXPECT_EQ(layer->toLocal(Vec2(7, 8)), Vec2(7, 8));
}

TEST_F(LayerTest, ColorLayerPaintsItsFillTimesDisplayedValues) {
  struct Case {
    const char* what;
    Rgba8 fill;
    int opacity;
    Rgb8 color;
    Rgba8 painted;
  };
  // A painted channel is the fill times the displayed value over 255: 140 * 128 / 255 = 70.3 gives
  // 70, and 200 * 128 / 255 = 100.4 gives 100.
  const Case cases[] = {
      {"veil", {0, 0, 0, 150}, 255, Rgb8::White, {0, 0, 0, 150}},
      {"faded", {255, 255, 255, 140}, 128, Rgb8::White, {255, 255, 255, 70}},
      {"tinted", {200, 100, 50, 255}, 255, Rgb8(128, 255, 0), {100, 100, 0, 255}},
      {"dim layer faded in from 0", {0, 0, 0, 255}, 100, Rgb8::White, {0, 0, 0, 100}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RefPtr<ColorLayer> layer(ColorLayer::create(c.fill, 100, 50));
    layer->setOpacity(c.opacity);
    layer->setColor(c.color);
    // The getter gives back the fill as it was set; opacity and tint enter at drawing time.
    EXPECT_EQ(layer->fill(), c.fill);
    const std::vector<QuadCommand> quads = drawn(layer.get());
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].texture, nullptr);
    // Opacity scales alpha alone: the faded case keeps its colour at 255 while alpha falls to 70,
    // so the blend has to be the one for non-premultiplied colour.
    EXPECT_EQ(quads[0].blend, BlendMode::AlphaNonPremultiplied);
    EXPECT_EQ(quads[0].vertices[0].color, c.painted);
  }
}

TEST_F(LayerTest, TranslucentFillKeepsChildrenOpaque) {
  RefPtr<ColorLayer> veil(ColorLayer::create(Rgba8(0, 0, 0, 150)));
  Node* child = Node::create();
  veil->addChild(child);
  // The fill's alpha of 150 is not node opacity and does not reach children, whereas the node
  // opacity of 51 set next does.
  EXPECT_EQ(child->displayedOpacity(), 255);
  veil->setOpacity(51);
  EXPECT_EQ(child->displayedOpacity(), 51);
}

TEST_F(LayerTest, FillCoversTheContentRectangleAndResizes) {
  RefPtr<ColorLayer> layer(ColorLayer::create(Rgba8(1, 2, 3, 255), 100, 50));
  layer->setPosition(10, 20);
  EXPECT_EQ(layer->boundingBox(), Rect(10, 20, 100, 50));
  layer->setContentSize(Size(30, 40));
  const std::vector<QuadCommand> quads = drawn(layer.get());
  ASSERT_EQ(quads.size(), 1u);
  // Vertices 0 and 3 are opposite corners, lower left and upper right: 10 + 30 = 40 and 20 + 40 =
  // 60.
  EXPECT_EQ(quads[0].vertices[0].x, 10);
  EXPECT_EQ(quads[0].vertices[0].y, 20);
  EXPECT_EQ(quads[0].vertices[3].x, 40);
  EXPECT_EQ(quads[0].vertices[3].y, 60);
  layer->setAnchorIgnored(false);
  // Once the anchor counts, the box moves by half the new size: 10 - 15 = -5 and 20 - 20 = 0.
  EXPECT_EQ(layer->boundingBox(), Rect(-5, 0, 30, 40));
}

TEST_F(LayerTest, FillIsDrawnBetweenNegativeAndOtherChildren) {
  RefPtr<ColorLayer> layer(ColorLayer::create(Rgba8(9, 9, 9, 255), 10, 10));
  // The child with order 1 is added first on purpose, so the expected reds 2, 9, 1 can come from
  // the order values but not from the order of adding.
  layer->addChild(ColorLayer::create(Rgba8(1, 1, 1, 255), 1, 1), 1);
  layer->addChild(ColorLayer::create(Rgba8(2, 2, 2, 255), 1, 1), -1);
  const std::vector<QuadCommand> quads = drawn(layer.get());
  ASSERT_EQ(quads.size(), 3u);
  EXPECT_EQ(quads[0].vertices[0].color.r, 2);
  EXPECT_EQ(quads[1].vertices[0].color.r, 9);
  EXPECT_EQ(quads[2].vertices[0].color.r, 1);
}

TEST_F(LayerTest, TouchSwitchDefaults) {
  RefPtr<Layer> layer(Layer::create());
  EXPECT_FALSE(layer->isTouchEnabled());
  EXPECT_TRUE(layer->isSwallowing());
  EXPECT_EQ(layer->touchMode(), TouchMode::OneByOne);
  layer->setTouchMode(TouchMode::AllAtOnce);  // installs nothing while off
  EXPECT_FALSE(layer->isTouchEnabled());
  layer->setTouchEnabled(true);
  // Changing the mode while touches are on must leave them on.
  layer->setTouchMode(TouchMode::OneByOne);
  EXPECT_TRUE(layer->isTouchEnabled());
  layer->setKeysEnabled(true);
  EXPECT_TRUE(layer->isKeysEnabled());
  layer->setKeysEnabled(false);
  EXPECT_FALSE(layer->isKeysEnabled());
}

}  // namespace
