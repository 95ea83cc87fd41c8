/*
 * Drives the two layer bases and the scene manager through a running director, using small
 * subclasses that record what reaches them. Layers are wrapped in a BaseScene by sceneWith, and
 * back presses go through the director's input queue, as does the tapping of dialog buttons. Scene
 * changes and queued input are checked after at least one frame. Touch handling, layer structure
 * and the choice of transition are checked by direct calls, with no scene running.
 */
#include "Depends/utils/Dialog.h"
#include "ShellFixture.h"
#include "engine/input/EventDispatcher.h"
#include "engine/runtime/Transitions.h"
#include "engine/ui/Button.h"
#include "shell/BaseLayer.h"
#include "shell/BaseScene.h"
#include "shell/GameBaseScene.h"
#include "shell/SceneManager.h"

using engine::Director;
using engine::KeyCode;

namespace {

class StepLayer : public GameBaseScene {
 public:
  static StepLayer* create() { return engine::createObject<StepLayer>(); }
  // Counting the calls lets a test tell a single step from none or a repeated one.
  void nextStep() override {
    hideNextButton();
    ++nexts;
  }
  int nexts = 0;
};

class MenuLayer : public BaseLayer {
 public:
  static MenuLayer* create() { return engine::createObject<MenuLayer>(); }
  void onKeyReleasedCallBack(KeyCode code, engine::Event*) override {
    // Stored as an int so that a test can compare the whole list with plain numbers and so catch
    // an extra key as well as a wrong one.
    keys.push_back(static_cast<int>(code));
  }
  std::vector<int> keys;
};

// A template lets one helper take layers from either base without the caller casting.
template <typename L>
BaseScene* sceneWith(L* layer) {
  BaseScene* scene = engine::createObject<BaseScene>();
  scene->addChild(layer, 0);
  return scene;
}

class BaseLayersTest : public ShellFixture {
 protected:
  void SetUp() override {
    // The base runs first so that the log is already captured when the director and view are set
    // up.
    ShellFixture::SetUp();
    startWithFrame(640, 960);
  }
  // The key is only queued here and is handled during the frame that follows, so a scene must
  // already be running when this is called.
  void pressBack() {
    Director::getInstance()->queueKeyReleased(KeyCode::Back);
    frames(1);
  }
};

// No scene runs here: create() alone has to build the three child layers. The z values put the
// background under the content and the content under the interface.
TEST_F(BaseLayersTest, BothBasesHaveThreeChildLayersAtZ0And5And10) {
  StepLayer* step = StepLayer::create();
  MenuLayer* menu = MenuLayer::create();
  ASSERT_NE(step, nullptr);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(step->bgLayer()->localZ(), 0);
  EXPECT_EQ(step->contentLayer()->localZ(), 5);
  EXPECT_EQ(step->uiLayer()->localZ(), 10);
  EXPECT_EQ(menu->backGroundLayer()->localZ(), 0);
  EXPECT_EQ(menu->contentLayer()->localZ(), 5);
  EXPECT_EQ(menu->uiLayer()->localZ(), 10);
  EXPECT_EQ(step->bgLayer()->parent(), step);
  EXPECT_EQ(menu->uiLayer()->parent(), menu);
}

TEST_F(BaseLayersTest, BackKeyAsksOnceUntilTheQuestionIsAnswered) {
  StepLayer* step = StepLayer::create();
  Director::getInstance()->runWithScene(sceneWith(step));
  frames(1);
  pressBack();
  EXPECT_TRUE(step->isDialogShowing());
  // The question is still open, so this press must not add a second dialog.
  pressBack();
  ASSERT_EQ(dialogsOf(step).size(), 1u);
  Dialog* dialog = dialogsOf(step)[0];
  EXPECT_EQ(dialog->localZ(), 9999);
  EXPECT_EQ(dialog->getContentLable()->text(), "Are you sure you want to start over?");
  tapItem(menuItems(dialog)[0]);  // no
  // 15 frames are a quarter of a second, enough for the dialog to close and deliver its answer.
  frames(15);
  EXPECT_FALSE(step->isDialogShowing());
  EXPECT_TRUE(dialogsOf(step).empty());
  // Answering no must clear the showing state, or the back key would stay dead from here on.
  pressBack();
  EXPECT_EQ(dialogsOf(step).size(), 1u);
}

TEST_F(BaseLayersTest, YesOnTheStartOverQuestionLeavesOneScene) {
  Director* director = Director::getInstance();
  // The menu scene forms the bottom of the stack. With the step scene pushed on it the count is 2,
  // so a count of 1 at the end shows that the yes answer removed a scene.
  director->runWithScene(sceneWith(MenuLayer::create()));
  frames(1);
  StepLayer* step = StepLayer::create();
  engine::RefPtr<StepLayer> held(step);  // its scene goes when the stack is cut back
  director->pushScene(sceneWith(step));
  frames(1);
  pressBack();
  tapItem(menuItems(dialogsOf(step)[0])[1]);  // yes
  frames(15);
  EXPECT_FALSE(step->isDialogShowing());
  EXPECT_EQ(director->sceneCount(), 1u);
}

// The four calls before the first check miss one condition apiece: two have the wrong phase, one
// the wrong tag, and one is a Widget that is not a Button. The last call meets all three.
TEST_F(BaseLayersTest, OnlyAnEndedTouchOfAButtonTagged100MeansNext) {
  StepLayer* step = StepLayer::create();
  engine::ui::Button* next = engine::ui::Button::create();
  next->setTag(100);
  engine::ui::Button* other = engine::ui::Button::create();
  other->setTag(7);
  engine::ui::Widget* plain = engine::ui::Widget::create();
  plain->setTag(100);
  using engine::ui::TouchPhase;
  step->touchEvent(next, TouchPhase::Began);
  step->touchEvent(next, TouchPhase::Cancelled);
  step->touchEvent(other, TouchPhase::Ended);
  step->touchEvent(plain, TouchPhase::Ended);
  EXPECT_EQ(step->nexts, 0);
  step->touchEvent(next, TouchPhase::Ended);
  EXPECT_EQ(step->nexts, 1);
}

TEST_F(BaseLayersTest, MenuLayerGetsTheBackKeyOnItsScene) {
  MenuLayer* menu = MenuLayer::create();
  Director::getInstance()->runWithScene(sceneWith(menu));
  frames(1);
  pressBack();
  // KeyCode::Back has the value 6, and the list holds it once for one press.
  EXPECT_EQ(menu->keys, std::vector<int>{6});
}

TEST_F(BaseLayersTest, PopToRootThenReplaceInOneFrameLeavesOneScene) {
  Director* director = Director::getInstance();
  director->runWithScene(sceneWith(StepLayer::create()));
  frames(1);
  director->pushScene(sceneWith(StepLayer::create()));
  frames(1);
  director->pushScene(sceneWith(StepLayer::create()));
  frames(1);
  ASSERT_EQ(director->sceneCount(), 3u);
  BaseScene* home = sceneWith(MenuLayer::create());
  // No frame runs between these two calls. The pop must count before the replacement: three scenes
  // shrink to the root, which home then replaces. Replacing the top of the uncut stack would leave
  // three scenes.
  director->popToRootScene();
  SingleTon<SceneManager>::getInstance()->replaceScene(home);
  frames(1);
  EXPECT_EQ(director->sceneCount(), 1u);
  EXPECT_EQ(director->getRunningScene(), home);
}

TEST_F(BaseLayersTest, SceneManagerIsOneInstanceAndNeverSwitchesToNull) {
  SceneManager* manager = SingleTon<SceneManager>::getInstance();
  EXPECT_EQ(manager, SingleTon<SceneManager>::getInstance());
  Director* director = Director::getInstance();
  BaseScene* first = sceneWith(StepLayer::create());
  manager->showScene(first);  // nothing runs yet: push acts as run
  frames(1);
  EXPECT_EQ(director->getRunningScene(), first);
  EXPECT_EQ(director->sceneCount(), 1u);
  // Both calls must leave the running scene alone and log the same line, which is why two equal
  // lines are expected below.
  manager->replaceScene(nullptr);
  manager->showScene(nullptr);
  frames(1);
  EXPECT_EQ(director->getRunningScene(), first);
  EXPECT_EQ(linesEqualTo("SceneManager: the scene could not be made; staying on this screen"), 2);
}

TEST_F(BaseLayersTest, RandSceneAlwaysSlidesInFromTheRight) {
  engine::Scene* target = sceneWith(StepLayer::create());
  engine::Scene* transition = SingleTon<SceneManager>::getInstance()->randScene(target);
  // The cast gives null for another kind of scene, so this checks the type of the transition
  // without running it.
  EXPECT_NE(dynamic_cast<engine::TransitionSlideInFromRight*>(transition), nullptr);
}

}  // namespace
