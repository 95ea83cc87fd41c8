/*
 * Runs the remaining small screens on a headless host: the greeting screen, a step screen, a touch
 * layer, the back key registry and a dialog built from a layout file. The fixture launches an
 * empty scene, and most tests add their nodes to it. Input goes through the host and takes effect
 * when frames run. The dialog tests write their own layout into the host's storage, so the names
 * and sizes they check are set in writeLayout.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/host/TestHost.h"
#include "engine/render/label/Label.h"
#include "engine/render/menu/Menu.h"
#include "engine/render/menu/MenuItem.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetSearch.h"
#include "shell/AdapterScreen.h"
#include "shell/EventLayer.h"
#include "shell/HelloWorld.h"
#include "shell/KeyBackEvent.h"
#include "shell/MyDialog.h"
#include "shell/StepLayer.h"

using engine::Director;
using engine::Node;
using engine::Vec2;

namespace {

// A plain scene on the headless host; nodes under test are added to it.
class LeftoverScreensTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A failed launch stops here, and the framework then skips the test body, which would
    // otherwise use a null scene.
    ASSERT_TRUE(host.launchScene([] { return engine::Scene::create(); }));
    host.frames(1);
    scene = Director::getInstance()->getRunningScene();
  }
  void tap(Vec2 p) {
    host.down(p.x, p.y);
    host.frames(1);
    host.up(p.x, p.y);
    host.frames(1);
  }
  // Writes the smallest layout the dialog tests need and returns its path. The text's type is put
  // in by the caller, and the font entry is added just for TextBMFont. The unnamed stream closes
  // at the end of its statement, so the file is complete before the dialog reads it.
  std::string writeLayout(const std::string& textType) {
    const std::string path = host.storage() + "dialog.json";
    std::ofstream(path) << R"({"format": 1, "root": {"type": "Panel", "size": [640, 960], "children": [
      {"type": "Panel", "name": "popup_box", "size": [400, 300], "position": [320, 480], "children": [
        {"type": ")" << textType
                        << R"(", "name": "text", "position": [200, 200], "size": [300, 60])"
                        << (textType == "TextBMFont" ? R"(, "fontFile": "fonts/dialog_text.png")" : "")
                        << R"(},
        {"type": "Button", "name": "popup_btn_yes", "normal": "CloseNormal.png", "position": [100, 50]},
        {"type": "Button", "name": "popup_btn_no", "normal": "CloseNormal.png", "position": [300, 50]}]}]}})";
    return path;
  }
  static Vec2 centreOf(Node* node) {
    return node->toWorld(Vec2(node->contentSize().width / 2, node->contentSize().height / 2));
  }
  // Returns null if the layout cannot be made into a dialog, so callers assert on the result. The
  // callback keeps the answers pointer, so the list must outlive the dialog.
  MyDialog* openDialog(const std::string& textType, std::vector<int>* answers) {
    MyDialog* dialog = MyDialog::create("Sure?", writeLayout(textType));
    if (!dialog) return nullptr;
    dialog->answerCallback = [answers](MyDialog* d, int, int result) {
      EXPECT_EQ(d->parent(), nullptr) << "removed before the answer";
      EXPECT_GT(d->refCount(), 0u) << "alive while the callback runs";
      answers->push_back(result);
    };
    scene->addChild(dialog);
    return dialog;
  }

  engine::test::Host host;
  engine::Scene* scene = nullptr;
};

TEST_F(LeftoverScreensTest, HelloWorldShowsItsGreetingAndItsCloseButtonEndsTheProgram) {
  engine::Scene* hello = HelloWorld::createScene();
  ASSERT_EQ(hello->children().size(), 1u);
  auto* layer = dynamic_cast<HelloWorld*>(hello->children().front());
  ASSERT_NE(layer, nullptr);
  engine::Label* label = nullptr;
  engine::Menu* menu = nullptr;
  // Takes the first label and the first menu among the children, whatever their order.
  for (Node* child : layer->children()) {
    if (!label) label = dynamic_cast<engine::Label*>(child);
    if (!menu) menu = dynamic_cast<engine::Menu*>(child);
  }
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text(), "Hello World");
  ASSERT_NE(menu, nullptr);
  Director::getInstance()->replaceScene(hello);
  host.frames(2);
  Node* close = menu->children().front();
  const Vec2 origin = Director::getInstance()->getVisibleOrigin();
  const engine::Size visible = Director::getInstance()->getVisibleSize();
  // The button's centre lies half its width in from the right, so its right edge touches the edge
  // of the visible area.
  EXPECT_FLOAT_EQ(close->position().x, origin.x + visible.width - close->contentSize().width / 2);
  tap(centreOf(close));
  host.frames(1);
  // The frame after the tap may already have finished the shutdown, so either state is accepted.
  EXPECT_TRUE(Director::getInstance()->isEnding() || Director::getInstance()->hasEnded());
}

TEST_F(LeftoverScreensTest, StepLayerKeepsItsLandscapeBackgroundPointAndLogsNext) {
  StepLayer* step = StepLayer::create();
  ASSERT_NE(step, nullptr);
  ASSERT_EQ(step->bgLayer()->children().size(), 1u);
  Node* bg = step->bgLayer()->children().front();
  // The point 480, 320 is the middle of a 960 by 640 landscape area. The expected position goes
  // through the adapter, so the test follows whatever shift the adapter adds.
  EXPECT_EQ(bg->position(), AdapterScreen::getInstance()->getExactPostion(Vec2(480, 320)));
  step->nextStep();
  bool logged = false;
  for (const auto& line : host.log()) logged |= line.text == "next";
  EXPECT_TRUE(logged);
}

TEST_F(LeftoverScreensTest, EventLayerClaimsOnlyWhenVisibleAndEnabled) {
  struct Case {
    bool visible;
    bool enabled;
    bool claims;
  };
  for (const Case& c : {Case{true, true, true}, Case{false, true, false}, Case{true, false, false}}) {
    EventLayer* layer = EventLayer::create();
    int ended = 0;
    layer->touchEndedCallback = [&ended](EventLayer*, int, engine::Touch*) { ++ended; };
    layer->setTouchEnable(c.enabled);
    scene->addChild(layer);
    host.frames(1);
    // Hidden only after a frame has run with the layer in the scene, so visibility must be looked
    // up when the touch arrives and not when the layer was added.
    layer->setVisible(c.visible);
    tap(Vec2(320, 480));
    EXPECT_EQ(ended, c.claims ? 1 : 0) << c.visible << c.enabled;
    // The callback refers to this pass's counter, so the layer must be gone before the counter
    // goes out of scope.
    layer->removeFromParent();
  }
}

TEST_F(LeftoverScreensTest, FirstBackHandlerThatAnswersTrueTakesEachPress) {
  Node* front = Node::create();
  Node* back = Node::create();
  scene->addChild(back, 0);
  scene->addChild(front, 1);  // drawn above: heard first
  int frontCalls = 0, backCalls = 0;
  // The count is raised before the comparison, so both handlers answer true whenever they are
  // called. A count that stays at 0 therefore means the handler was not asked.
  KeyBackEvent::getInstance()->addBackEvent([&frontCalls] { return ++frontCalls > 0; }, front);
  KeyBackEvent::getInstance()->addBackEvent([&backCalls] { return ++backCalls > 0; }, back);
  host.frames(1);
  host.keyBack();
  host.frames(1);
  EXPECT_EQ(frontCalls, 1);
  EXPECT_EQ(backCalls, 0);
  host.keyBack();
  host.frames(1);
  EXPECT_EQ(frontCalls, 2) << "a new press clears the flag";
  // With the front handler gone the next press must fall to the one behind it.
  KeyBackEvent::getInstance()->removeEvent(front);
  host.keyBack();
  host.frames(1);
  EXPECT_EQ(backCalls, 1);
  // The registry is shared and outlives this test, while the handler refers to local counters, so
  // it must not stay registered.
  KeyBackEvent::getInstance()->removeEvent(back);
}

TEST_F(LeftoverScreensTest, DialogIgnoresPressesWhileItScalesInThenAnswersOnceAfterLeaving) {
  std::vector<int> answers;
  MyDialog* dialog = openDialog("Text", &answers);
  ASSERT_NE(dialog, nullptr);
  host.frames(1);
  Node* yes = engine::ui::findByName(dialog, "popup_btn_yes");
  ASSERT_NE(yes, nullptr);
  EXPECT_TRUE(dialog->isDismissing()) << "still scaling in";
  // Calls the handler directly while the dialog is still scaling in, when isDismissing() is true
  // and presses must be dropped.
  dialog->touchBtn(static_cast<engine::ui::Widget*>(yes), engine::ui::TouchPhase::Ended);
  host.wait(0.5);
  EXPECT_TRUE(answers.empty());
  EXPECT_FALSE(dialog->isDismissing());
  dialog->retain();  // the test looks at it after it leaves
  tap(centreOf(yes));
  // The tap above has already been accepted. This press and the back key come during the closing,
  // so a single 0, the answer for yes, is expected.
  dialog->touchBtn(static_cast<engine::ui::Widget*>(yes), engine::ui::TouchPhase::Ended);
  host.keyBack();
  host.wait(0.5);
  EXPECT_EQ(answers, std::vector<int>{0});
  EXPECT_EQ(dialog->parent(), nullptr);
  // Balances the retain above; without it the dialog would stay alive after the test.
  dialog->release();
}

TEST_F(LeftoverScreensTest, DialogBackKeyAnswersOneAndTheContentReachesItsText) {
  std::vector<int> answers;
  MyDialog* dialog = openDialog("Text", &answers);
  ASSERT_NE(dialog, nullptr);
  auto* text = engine::ui::findWidget<engine::ui::Text>(dialog, "text");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->getString(), "Sure?");
  EXPECT_EQ(dialog->localZ(), 9999);
  // Waits out the scaling in, during which the key would be ignored.
  host.wait(0.5);
  host.keyBack();
  host.wait(0.5);
  EXPECT_EQ(answers, std::vector<int>{1});
}

TEST_F(LeftoverScreensTest, DialogCentresABitmapFontTextInItsBox) {
  std::vector<int> answers;
  MyDialog* dialog = openDialog("TextBMFont", &answers);
  ASSERT_NE(dialog, nullptr);
  auto* text = engine::ui::findWidget<engine::ui::TextBMFont>(dialog, "text");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->getString(), "Sure?");
  ASSERT_NE(text->label(), nullptr);
  EXPECT_TRUE(text->label()->usesBitmapFont()) << "the generated bitmap font, not the default one";
  // The label must get this area in place of the 300 by 60 written in the layout. Centring on both
  // axes then applies within 380 by 130.
  EXPECT_EQ(text->label()->dimensions(), engine::Size(380, 130));
  EXPECT_EQ(text->label()->hAlign(), engine::HAlign::Center);
  EXPECT_EQ(text->label()->vAlign(), engine::VAlign::Center);
}

}  // namespace
