#include <cstdlib>

#include "../road/RoadSegment.h"
#include "DecorationFixture.h"

namespace {

// Drawn through the offscreen context, so the screen at the end of the segment can be shot.
class DecorationRoadTest : public DecorationFixture {
 protected:
  void SetUp() override {
    engine::test::TestOptions options;
    options.graphics = true;
    host = std::make_unique<engine::test::Host>(options);
    ASSERT_TRUE(host->launch([] { return std::make_unique<GameApplication>(); }));
    host->wait(2.05);
    TaskItemController::getInstance()->reload();
    chooseFlavour();
  }
};

// The road's decoration segment, played from the bubble step's switch: a lid and two stickers,
// then the next button pushes the last screen.
TEST_F(DecorationRoadTest, SegmentPlacesALidAndTwoStickersThenPushesTheLastScreen) {
  givePlayer(0);
  SingleTon<SceneManager>::getInstance()->enterDecScene();
  const std::string segment = readRoadSegment("09-decoration.script");
  ASSERT_FALSE(segment.empty());
  ASSERT_EQ(host->runScript(segment), 0) << problems();
  ASSERT_TRUE(arrivedAt(*host, "EatScene"));
  // The decoration screen waits beneath the last screen, which shows its stickers.
  const auto& stack = engine::Director::getInstance()->sceneStack();
  ASSERT_EQ(stack.size(), 2u);
  layer = layerOf(stack.at(0));
  ASSERT_NE(layer, nullptr);
  EXPECT_EQ(g_lid_index, 0);
  EXPECT_NE(layer->getLid(), nullptr);
  EXPECT_EQ(stickers().size(), 2u);
  EXPECT_TRUE(
      host->shot(std::getenv("I19SHOT") ? std::getenv("I19SHOT") : host->storage() + "/decoration.png"));
}

}  // namespace
