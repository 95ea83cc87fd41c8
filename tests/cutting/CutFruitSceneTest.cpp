/*
 * Enters the fruit cutting layer through the scene manager and checks its name tables and its tool
 * chooser. The chooser test follows one path: pick the free tool, reopen, pick again, then drag
 * the tool away and watch it return.
 */
#include "CuttingFixture.h"
#include "engine/scene/ColorLayer.h"
#include "making/CutFruitScene.h"

using engine::Vec2;

namespace {

class CutFruitSceneTest : public CuttingFixture {
 protected:
  // The ingredients must be set before the scene is entered. Returns null when the running scene
  // has no such layer, so callers assert on it.
  CutFruitScene* enter() {
    g_vChooseTaste = ingredientsOf(0);
    SingleTon<SceneManager>::getInstance()->enterCutFruitScene();
    host->wait(0.2);
    for (engine::Node* child : runningScene()->children())
      if (auto* layer = dynamic_cast<CutFruitScene*>(child)) return layer;
    return nullptr;
  }
};

TEST_F(CutFruitSceneTest, FruitTablesAnswerByName) {
  EXPECT_EQ(CutFruitScene::checkFriute4("melon"), 2);
  // A name that is not in the table answers -1.
  EXPECT_EQ(CutFruitScene::checkFriute3("melon"), -1);
  EXPECT_EQ(CutFruitScene::checkFriute2("fig"), 4);
}

TEST_F(CutFruitSceneTest, TheFreeButtonBringsOneBoardFruitAndToolHoweverOftenItIsPressed) {
  CutFruitScene* layer = enter();
  ASSERT_NE(layer, nullptr);
  EXPECT_TRUE(layer->getVeil()->isVisible());
  ASSERT_TRUE(static_cast<bool>(host->tapNode("btn_free")));
  EXPECT_FALSE(layer->getVeil()->isVisible());
  ASSERT_TRUE(static_cast<bool>(host->tapNode("btn_choose_tool")));
  EXPECT_TRUE(layer->getVeil()->isVisible());
  ASSERT_TRUE(static_cast<bool>(host->tapNode("btn_free")));
  host->wait(0.6);
  // Board, fruit and tool: the second pick added nothing.
  EXPECT_EQ(layer->getFruitHolder()->childCount(), 3u);
  EXPECT_EQ(layer->getFruitPos().size(), 3u);  // apple has three cut points

  // The tool goes back where the drag began, untouchable on its way.
  auto tools = childrenOfType<ToolSprite>(layer->getFruitHolder());
  ASSERT_EQ(tools.size(), 1u);
  ToolSprite* tool = tools.front();
  const Vec2 start = tool->position();
  host->drag(start.x, start.y, 350, 350, 0.3);
  // Checked right after the release, while the tool is still gliding home.
  EXPECT_TRUE(tool->isEventCancelled());
  host->wait(0.6);
  EXPECT_EQ(tool->position(), start);
  EXPECT_FALSE(tool->isEventCancelled());
}

}  // namespace
