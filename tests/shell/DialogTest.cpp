#include "ShellFixture.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "shell/PlixPopLayer.h"

using engine::Director;
using engine::Vec2;

namespace {

class Answers : public DialogCallback {
 public:
  void onNegativeClick(void* user) override {
    calls.push_back(-static_cast<int>(reinterpret_cast<intptr_t>(user)));
  }
  void onPositiveClick(void* user) override {
    calls.push_back(static_cast<int>(reinterpret_cast<intptr_t>(user)));
  }
  std::vector<int> calls;  // positive number: yes; negative: no or OK
};

class DialogTest : public ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    startWithFrame(640, 960);
    scene = engine::Scene::create();
    layer = engine::Layer::create();
    scene->addChild(layer);
    auto* below = engine::TouchListener::create();
    below->onTouchBegan = [this](engine::Touch*, engine::Event*) {
      ++belowBegins;
      return true;
    };
    Director::getInstance()->getEventDispatcher()->addListenerWithSceneGraphPriority(below, layer);
    Director::getInstance()->runWithScene(scene);
    frames(1);
  }
  Dialog* show(int user, int buttons) {
    Dialog* dialog =
        Dialog::create(engine::Size(392, 282), reinterpret_cast<void*>(static_cast<intptr_t>(user)), buttons);
    dialog->setAnchor(Vec2(0, 0));
    AdapterScreen::getInstance()->setExactPosition(dialog, 0, 0, Vec2(0, 0), kBorderLeft, kBorderBottom);
    dialog->setContentText("question");
    dialog->setCallback(&answers);
    layer->addChild(dialog, 9999);
    return dialog;
  }
  void tapAt(Vec2 p) {
    Director::getInstance()->queueTouchBegan(p);
    frames(1);
    Director::getInstance()->queueTouchEnded(p);
    frames(1);
  }
  engine::Scene* scene = nullptr;
  engine::Layer* layer = nullptr;
  Answers answers;
  int belowBegins = 0;
};

TEST_F(DialogTest, TwoButtonsNoOnTheLeftYesOnTheRight) {
  Dialog* dialog = show(103, 2);
  engine::RefPtr<Dialog> held(dialog);  // a closed dialog leaves the tree
  frames(1);
  auto items = menuItems(dialog);
  ASSERT_EQ(items.size(), 2u);
  EXPECT_LT(items[0]->toWorld(Vec2::Zero).x, items[1]->toWorld(Vec2::Zero).x);
  EXPECT_EQ(reinterpret_cast<intptr_t>(items[0]->userData()), Dialog::kNegativeItem);
  tapItem(items[1]);
  tapItem(items[0]);  // within the closing time: ignored
  frames(15);
  EXPECT_EQ(answers.calls, std::vector<int>{103});
  EXPECT_EQ(dialog->parent(), nullptr);
}

TEST_F(DialogTest, OneButtonIsOkAndAnswersNegative) {
  Dialog* dialog = show(105, 1);
  frames(1);
  auto items = menuItems(dialog);
  ASSERT_EQ(items.size(), 1u);
  tapItem(items[0]);
  tapItem(items[0]);
  frames(15);
  EXPECT_EQ(answers.calls, std::vector<int>{-105});
}

TEST_F(DialogTest, TouchesUnderTheVeilReachNothing) {
  show(100, 1);
  frames(1);
  tapAt(Vec2(20, 20));
  tapAt(Vec2(600, 900));
  EXPECT_EQ(belowBegins, 0);
  EXPECT_TRUE(answers.calls.empty());
}

TEST_F(DialogTest, ContentTextMovesTheLabelUnderTheTitle) {
  Dialog* dialog = show(100, 1);
  frames(1);
  dialog->setContentText("later text");
  const float titleHeight = dialog->getTitleLabel()->contentSize().height;
  EXPECT_EQ(dialog->getContentLable()->position(), Vec2(392 / 2.f + 10, 282 * 0.6f - titleHeight));
  EXPECT_EQ(dialog->getBox()->scale(), 1.0f);
}

class PopLayerTest : public DialogTest {
 protected:
  PlixPopLayer* addPopup(bool isDialog) {
    PlixPopLayer* pop = PlixPopLayer::create(engine::Rgba8(0, 0, 0, 180));
    pop->setIsDialog(isDialog);
    pop->setAnchor(Vec2(0, 0));
    pop->setListener([this](PlixPopLayer*, PlixPopLayer::TouchEventType type) { phases.push_back(type); });
    layer->addChild(pop, 100);
    return pop;
  }
  std::vector<int> phases;
};

TEST_F(PopLayerTest, ReportsEachPhaseAndSwallowsWhileShown) {
  PlixPopLayer* pop = addPopup(false);
  Director* director = Director::getInstance();
  director->queueTouchBegan(Vec2(100, 100));
  frames(1);
  director->queueTouchMoved(Vec2(110, 100));
  frames(1);
  director->queueTouchEnded(Vec2(110, 100));
  frames(1);
  director->queueTouchBegan(Vec2(100, 100));
  frames(1);
  director->queueTouchCancelled();
  frames(1);
  EXPECT_EQ(phases, (std::vector<int>{0, 1, 2, 0, 3}));
  EXPECT_EQ(belowBegins, 0);
  layer->setVisible(false);  // an invisible ancestor lets touches through
  tapAt(Vec2(100, 100));
  EXPECT_EQ(belowBegins, 1);
  frames(400);
  EXPECT_EQ(pop->parent(), layer);  // no dialog flag: never closes by itself
}

TEST_F(PopLayerTest, ATapOutsideTheBoxIsNotClaimed) {
  PlixPopLayer* pop = addPopup(false);
  pop->setContentSize(engine::Size(200, 200));
  pop->setPosition(100, 100);
  tapAt(Vec2(150, 150));
  EXPECT_EQ(belowBegins, 0);
  tapAt(Vec2(500, 500));
  EXPECT_EQ(belowBegins, 1);
  EXPECT_EQ(phases, (std::vector<int>{0, 2}));
}

TEST_F(PopLayerTest, DialogFlagClosesAfterFiveSecondsOnce) {
  PlixPopLayer* pop = addPopup(true);
  engine::RefPtr<PlixPopLayer> keep(pop);
  frames(299);
  EXPECT_EQ(pop->parent(), layer);
  frames(2);
  EXPECT_EQ(pop->parent(), nullptr);
  frames(300);
  EXPECT_EQ(phases, std::vector<int>{4});
}

TEST_F(PopLayerTest, CoinsPopupOkRunsTheCloseCallbackOnce) {
  PopDialogLayer* pop = PopDialogLayer::create(engine::Rgba8(0, 0, 0, 180));
  pop->setIsDialog(true);
  pop->setAnchor(Vec2(0, 0));
  int closed = 0;
  pop->closeCallback = [&] { ++closed; };
  layer->addChild(pop, 100);
  frames(1);
  ASSERT_EQ(dialogsOf(pop).size(), 1u);
  Dialog* dialog = dialogsOf(pop)[0];
  EXPECT_EQ(dialog->getContentLable()->text(),
            "Oops,you don't have enough coins.Let's play mini games to earn more later.");
  auto items = menuItems(dialog);
  ASSERT_EQ(items.size(), 1u);
  tapItem(items[0]);
  tapItem(items[0]);
  frames(15);
  EXPECT_EQ(closed, 1);
}

}  // namespace
