/*
 * Tests the question dialog and the popup layers by feeding touches to a running scene. DialogTest
 * puts a counting listener on the layer that holds the popups, so a touch that gets past a popup
 * shows up in belowBegins. Answers records what a dialog reports, and the popup layer reports its
 * phases into a list. Time passes only through frames of one sixtieth of a second, which makes the
 * closing times exact to test. Tests that look at a popup after it closes hold a reference, since
 * leaving the tree may free it.
 */
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "ShellFixture.h"
#include "engine/files/FileUtils.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "shell/PlixPopLayer.h"
#include "shell/StartOverQuestion.h"

using engine::Director;
using engine::Vec2;

namespace {

// The sign tells which callback ran and the size tells which dialog it came from: a no on the
// dialog shown with 104 is stored as -104. The user value must not be 0, since its two answers
// would look the same.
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
    // Returning true claims the touch. A popup in front has to swallow it first, so belowBegins
    // rises just for touches that no popup took.
    auto* below = engine::TouchListener::create();
    below->onTouchBegan = [this](engine::Touch*, engine::Event*) {
      ++belowBegins;
      return true;
    };
    Director::getInstance()->getEventDispatcher()->addListenerWithSceneGraphPriority(below, layer);
    Director::getInstance()->runWithScene(scene);
    frames(1);
  }
  // The user value is a small number carried in the pointer, so it must be cast back and not
  // dereferenced.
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
  // Began and ended get a frame apiece, so the tap is handled as two separate events.
  void tapAt(Vec2 p) {
    Director::getInstance()->queueTouchBegan(p);
    frames(1);
    Director::getInstance()->queueTouchEnded(p);
    frames(1);
  }
  engine::Scene* scene = nullptr;
  engine::Layer* layer = nullptr;
  // The test framework builds a new fixture object per test, so the answers and the count start
  // out empty.
  Answers answers;
  int belowBegins = 0;
};

// A dialog answers once, with the button first tapped: a second tap within its closing time
// is ignored. Two buttons are no on the left, yes on the right; one button is OK, a negative.
TEST_F(DialogTest, TappedTwiceAnswersOnceWithTheFirstButton) {
  // The columns first and second are indexes into menuItems, where 0 is the left or sole button.
  // In the first row index 1 is tapped first, so the answer is +103 and the tap on index 0 adds
  // nothing.
  const struct {
    const char* what;
    int user, buttons;
    size_t first, second;
    int answer;
  } cases[] = {
      {"yes, then no", 103, 2, 1, 0, 103},
      {"no, then yes", 104, 2, 0, 1, -104},
      {"OK twice", 105, 1, 0, 0, -105},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The rows share the fixture's recorder, so without this the second row would also see the
    // answer of the first.
    answers.calls.clear();
    Dialog* dialog = show(c.user, c.buttons);
    engine::RefPtr<Dialog> held(dialog);  // a closed dialog leaves the tree
    frames(1);
    auto items = menuItems(dialog);
    // This must stop the test on a mismatch, because the indexes below would run past the list.
    ASSERT_EQ(items.size(), static_cast<size_t>(c.buttons));
    if (c.buttons == 2) {
      EXPECT_LT(items[0]->toWorld(Vec2::Zero).x, items[1]->toWorld(Vec2::Zero).x);
      EXPECT_EQ(reinterpret_cast<intptr_t>(items[0]->userData()), Dialog::kNegativeItem);
    }
    tapItem(items[c.first]);
    tapItem(items[c.second]);  // within the closing time: ignored
    // Runs past the closing time, so a wrongly accepted second tap would have had time to answer
    // too.
    frames(15);
    EXPECT_EQ(answers.calls, std::vector<int>{c.answer});
    EXPECT_EQ(dialog->parent(), nullptr);
  }
}

// Both points lie near corners of the 640 by 960 screen, away from the button. The touches must
// not reach the layer below, and they must not answer the dialog either.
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
  // The text was already set once in show(), so this checks that a later change places the label
  // again.
  dialog->setContentText("later text");
  const float titleHeight = dialog->getTitleLabel()->contentSize().height;
  // The expected x is 392 / 2 + 10 = 206. The y is 282 * 0.6 = 169.2 less the title's height,
  // which is read from the label because it depends on the font.
  EXPECT_EQ(dialog->getContentLable()->position(), Vec2(392 / 2.f + 10, 282 * 0.6f - titleHeight));
  EXPECT_EQ(dialog->getBox()->scale(), 1.0f);
}

// The content text sits below the title inside the box, and a taller title pushes it further
// down: the gap under the title never shrinks as the title grows.
TEST_F(DialogTest, ContentLiesUnderTheTitleInsideTheBox) {
  const char* resources = std::getenv("CANDY_RESOURCES");
  ASSERT_NE(resources, nullptr) << "the box picture comes from the generated resources";
  engine::FileUtils::instance().setResourceRoot(resources);
  // Maps two opposite corners to world space, so the scale of every parent counts. Taking the
  // minimum and the absolute difference keeps the size positive if an axis is mirrored; a rotated
  // node would not be measured correctly this way.
  auto worldRect = [](engine::Node* node) {
    const Vec2 a = node->toWorld(Vec2::Zero);
    const Vec2 b = node->toWorld(Vec2(node->contentSize().width, node->contentSize().height));
    return engine::Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
  };
  float lastContentTop = 0, lastGap = 0;
  bool first = true;
  // The line break makes the second title taller than the first, and that growth is what the
  // comparison at the end of the loop relies on.
  for (const char* title : {"Candy", "Candy\nshop"}) {
    SCOPED_TRACE(title);
    Dialog* dialog = show(100, 1);
    dialog->setTitleText(title);
    dialog->setContentText("Are you sure you want to start over?");
    frames(1);
    // The box the player sees is the dialog's picture, which holds the texts.
    const engine::Rect box = worldRect(dialog->getContentLable()->parent());
    const engine::Rect titleRect = worldRect(dialog->getTitleLabel());
    const engine::Rect content = worldRect(dialog->getContentLable());
    // With an empty box the containment checks below would say nothing useful about the layout.
    ASSERT_GT(box.size.height, 0.f);
    const float contentTop = content.origin.y + content.size.height;
    // World y grows upwards, so this is the title's bottom edge minus the content's top edge. With
    // the title's bottom at 300 and the content's top at 280 the gap is 20; a negative gap means
    // they overlap.
    const float gap = titleRect.origin.y - contentTop;
    EXPECT_GE(gap, 0.f) << "content overlaps the title";
    EXPECT_GE(content.origin.x, box.origin.x);
    EXPECT_GE(content.origin.y, box.origin.y);
    EXPECT_LE(content.origin.x + content.size.width, box.origin.x + box.size.width);
    EXPECT_LE(contentTop, box.origin.y + box.size.height);
    // The first pass has nothing to compare with. On the second the content must sit lower, while
    // the gap may shrink by up to half a unit to absorb rounding: after a gap of 20, 19.5 passes
    // and 19.4 fails.
    if (!first) {
      EXPECT_LT(contentTop, lastContentTop) << "a taller title did not push the content down";
      EXPECT_GE(gap, lastGap - 0.5f) << "the content did not move down with the title";
    }
    first = false;
    lastContentTop = contentTop;
    lastGap = gap;
    // Takes this dialog away so that the next title is measured with one dialog on the layer.
    dialog->removeFromParent();
  }
  // The file utilities are shared, so the root set above would otherwise carry over into later
  // tests.
  engine::FileUtils::instance().setResourceRoot("");
}

// The dialog has left the tree by the time its answer arrives, so a callback may put up the
// next dialog or leave the screen.
TEST_F(DialogTest, LeavesTheTreeBeforeItAnswers) {
  // Looks at the parent inside the callback itself, because a check made after the frames could
  // not tell which came first, the answer or the removal.
  struct Watcher : DialogCallback {
    Dialog* dialog = nullptr;
    std::vector<bool> inTreeAtAnswer;
    void onNegativeClick(void*) override { inTreeAtAnswer.push_back(dialog->parent() != nullptr); }
    void onPositiveClick(void*) override { inTreeAtAnswer.push_back(dialog->parent() != nullptr); }
  } watcher;
  for (size_t button : {0u, 1u}) {
    SCOPED_TRACE(button);
    Dialog* dialog = show(103, 2);
    // The callback reads the dialog after it has left its parent, so something else must keep it
    // alive.
    engine::RefPtr<Dialog> held(dialog);
    watcher.dialog = dialog;
    // Replaces the fixture's recorder, which show() has installed.
    dialog->setCallback(&watcher);
    frames(1);
    tapItem(menuItems(dialog)[button]);
    frames(15);
  }
  // Comparing the whole list also proves that no answer was missing and none came twice.
  EXPECT_EQ(watcher.inTreeAtAnswer, (std::vector<bool>{false, false}));
}

// Without a node to hold it the question is not shown, and the dialog made for it is freed.
TEST_F(DialogTest, AQuestionWithNoHostShowsNothingAndLeavesNothingAlive) {
  EXPECT_EQ(showQuestionDialog(nullptr, &answers, 103, "Are you sure?"), nullptr);
  frames(2);
  // Objects waiting in the pool still count as alive. Draining it first means that a Dialog left
  // in the list would be one that something still holds.
  engine::AutoreleasePool::instance().drain();
  const std::vector<std::string> alive = engine::Object::liveClassNames();
  EXPECT_EQ(std::count(alive.begin(), alive.end(), std::string("Dialog")), 0);
  EXPECT_TRUE(answers.calls.empty());
}

// Builds on DialogTest for its running scene and for the listener below, which shows whether a
// popup let a touch through.
class PopLayerTest : public DialogTest {
 protected:
  PlixPopLayer* addPopup(bool isDialog) {
    PlixPopLayer* pop = PlixPopLayer::create(engine::Rgba8(0, 0, 0, 180));
    pop->setIsDialog(isDialog);
    pop->setAnchor(Vec2(0, 0));
    // Phases are stored as ints. In the tests below 0 is began, 1 moved, 2 ended, 3 cancelled, and
    // 4 the popup closing by itself.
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
  // The first touch gives 0, 1, 2 and the second 0, 3, so a cancelled touch must not be reported
  // as ended.
  EXPECT_EQ(phases, (std::vector<int>{0, 1, 2, 0, 3}));
  EXPECT_EQ(belowBegins, 0);
  layer->setVisible(false);  // an invisible ancestor lets touches through
  tapAt(Vec2(100, 100));
  EXPECT_EQ(belowBegins, 1);
  // 400 frames are about 6.7 seconds, well past the 5 seconds after which a popup with the dialog
  // flag would close.
  frames(400);
  EXPECT_EQ(pop->parent(), layer);  // no dialog flag: never closes by itself
}

TEST_F(PopLayerTest, ATapOutsideTheBoxIsNotClaimed) {
  PlixPopLayer* pop = addPopup(false);
  // With its anchor at the corner the popup covers 100 to 300 on both axes. The tap at 150 is
  // claimed, and the one at 500 goes through to the layer and adds no phase.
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
  // The closing time is 300 frames. Checking after 299 and again after 301 leaves a frame on
  // either side for rounding in the summed time.
  frames(299);
  EXPECT_EQ(pop->parent(), layer);
  frames(2);
  EXPECT_EQ(pop->parent(), nullptr);
  // Another full period passes to show that the timer does not fire again.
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
  // About 20 frames have run in all, a third of a second, so the close comes from the button and
  // not from the five-second timer.
  frames(15);
  EXPECT_EQ(closed, 1);
}

}  // namespace
