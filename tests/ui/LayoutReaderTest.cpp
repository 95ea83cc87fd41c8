/*
 * Checks what ui::readLayout builds from JSON and what it logs on the way. A test writes a layout
 * into the fixture's resource folder, reads it by its relative path, then looks nodes up by name
 * or tag and compares them with values that follow from the file, the pictures and the screen. The
 * collected log lines are the other half of the result: well-formed input is expected to leave
 * none, while refused input is matched by a part of its line. The parameterized suites vary the
 * screen for docking and the kind of damage for broken files.
 */
#include <gmock/gmock.h>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/WidgetSearch.h"

namespace uitest {
namespace {

using namespace engine;
using ::testing::ElementsAre;
using ::testing::SizeIs;

// One node of every type, nested as the screens nest them.
const char* const kSampleLayout = R"({ "format": 1, "designSize": [640, 960],
  "root": { "type": "Panel", "name": "root", "size": [640, 960],
    "backgroundColor": [0, 0, 0], "backgroundOpacity": 120, "touchEnabled": true,
    "children": [
      { "type": "Panel", "name": "box", "position": [320, 480], "anchor": [0.5, 0.5],
        "size": [520, 360], "picture": "ui/panel.png", "clipping": true,
        "children": [
          { "type": "Button", "name": "btn_ok", "tag": 7, "position": [140, 170],
            "normal": "ui/button.png", "pressedActionEnabled": true, "zOrder": 2 },
          { "type": "ImageView", "name": "badge", "position": [450, 260], "picture": "ui/badge.png" },
          { "type": "Text", "name": "text", "text": "Hello", "fontSize": 30, "color": [0, 0, 128],
            "hAlign": "center", "dimensions": [380, 130] } ] },
      { "type": "TextAtlas", "name": "number", "position": [130, 905], "anchor": [0, 0.5],
        "text": "125", "charPicture": "ui/number.png", "itemWidth": 24, "itemHeight": 34, "startChar": "0" },
      { "type": "LoadingBar", "name": "bar", "position": [320, 100], "picture": "ui/bar.png", "percent": 40 },
      { "type": "CheckBox", "name": "music", "background": "ui/off.png", "cross": "ui/on.png", "selected": true },
      { "type": "ScrollView", "name": "list", "size": [500, 560], "innerSize": [500, 720], "bounce": true,
        "children": [ { "type": "Button", "name": "btn_buy1", "position": [250, 600], "normal": "ui/button.png" } ] },
      { "type": "Node", "name": "frame", "visible": false, "size": [10, 20] } ] } })";

// Puts the sample layout and the pictures it names on disk before each test. The picture sizes
// matter: several expected content sizes below are these widths and heights, so changing one here
// changes what the tests must expect.
class LayoutReaderTest : public UiTest {
 protected:
  void SetUp() override {
    // Has to run first, because it creates the folder that the writes below go into.
    UiTest::SetUp();
    writePicture("ui/panel.png", 52, 36);
    writePicture("ui/button.png", 120, 60);
    writePicture("ui/badge.png", 40, 30);
    // Ten cells of 24 by 34, matching the itemWidth and itemHeight the sample gives its TextAtlas.
    writePicture("ui/number.png", 240, 34);
    writePicture("ui/bar.png", 420, 50);
    writePicture("ui/off.png", 80, 40);
    writePicture("ui/on.png", 80, 40);
    writeFile("layouts/sample.json", kSampleLayout);
  }
};

TEST_F(LayoutReaderTest, ReadsEveryTypeIntoTheTree) {
  ui::Widget* root = ui::readLayout("layouts/sample.json");
  ASSERT_NE(root, nullptr);
  // The sink is in place since SetUp, so this also requires that opening the screen logged
  // nothing.
  EXPECT_THAT(logs, SizeIs(0));
  auto* panel = dynamic_cast<ui::Panel*>(root);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(root->contentSize(), Size(640, 960));
  EXPECT_TRUE(root->isTouchEnabled());
  EXPECT_EQ(panel->backgroundOpacity(), 120);
  // Direct children only: box, number, bar, music, list and frame. Nodes nested in box and list
  // are not counted.
  EXPECT_EQ(root->childCount(), 6u);

  auto* box = ui::findWidget<ui::Panel>(root, "box");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->anchor(), Vec2(0.5f, 0.5f));
  // A Panel keeps the size from the file although its picture is 52 by 36, whereas the button
  // below takes its size from its picture.
  EXPECT_EQ(box->contentSize(), Size(520, 360));
  EXPECT_TRUE(box->isClipping());
  // The file leaves touchEnabled out here, so this pins the Panel default to off. The button below
  // leaves it out too and must come out on.
  EXPECT_FALSE(box->isTouchEnabled());

  auto* button = ui::findWidget<ui::Button>(root, "btn_ok");
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->contentSize(), Size(120, 60));  // the picture's, not the file's
  // No anchor is given for this node, so the centre is the default being checked.
  EXPECT_EQ(button->anchor(), Vec2(0.5f, 0.5f));
  EXPECT_EQ(button->position(), Vec2(140, 170));
  EXPECT_EQ(button->tag(), 7);
  EXPECT_EQ(button->localZ(), 2);
  EXPECT_TRUE(button->isTouchEnabled());
  EXPECT_TRUE(button->isPressedActionEnabled());
  EXPECT_EQ(button->childCount(), 0u);        // pictures are not children
  EXPECT_EQ(box->children().back(), button);  // z 2 draws above its earlier siblings

  auto* text = ui::findWidget<ui::Text>(root, "text");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->getString(), "Hello");
  EXPECT_EQ(text->fontSize(), 30.f);
  EXPECT_EQ(text->textColor(), Rgb8(0, 0, 128));
  EXPECT_EQ(text->style().hAlign, ui::HAlign::Center);
  // The box given as dimensions is the content size, not the extent of the word "Hello".
  EXPECT_EQ(text->contentSize(), Size(380, 130));

  auto* number = ui::findWidget<ui::TextAtlas>(root, "number");
  ASSERT_NE(number, nullptr);
  EXPECT_EQ(number->getString(), "125");
  // Three characters of 24 units each make 72, at one item's height of 34.
  EXPECT_EQ(number->contentSize(), Size(72, 34));
  EXPECT_EQ(number->anchor(), Vec2(0.f, 0.5f));

  auto* bar = ui::findWidget<ui::LoadingBar>(root, "bar");
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->getPercent(), 40.f);
  EXPECT_EQ(bar->contentSize(), Size(420, 50));

  auto* music = ui::findWidget<ui::CheckBox>(root, "music");
  ASSERT_NE(music, nullptr);
  EXPECT_TRUE(music->isSelected());
  EXPECT_EQ(music->contentSize(), Size(80, 40));

  auto* list = ui::findWidget<ui::ScrollView>(root, "list");
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->contentSize(), Size(500, 560));
  EXPECT_EQ(list->innerSize(), Size(500, 720));
  EXPECT_TRUE(list->isBounce());
  // The view is 560 high and the inner area 720, so aligning the top edges puts the inner origin
  // at 560 - 720 = -160.
  EXPECT_EQ(list->innerPosition(), Vec2(0, -160));  // top edge at the view's top
  EXPECT_TRUE(list->clipsTouches());                // always, whatever the panel fields say
  Node* buy = ui::findByName(root, "btn_buy1");
  ASSERT_NE(buy, nullptr);
  // Children listed under a ScrollView are attached to its inner container, not to the view
  // itself, so code that walks parents meets one more level than the file shows.
  EXPECT_EQ(buy->parent(), list->inner());

  Node* frame = ui::findByName(root, "frame");
  ASSERT_NE(frame, nullptr);
  // Compares the exact type, which a dynamic_cast would not do since it also accepts subclasses:
  // the type "Node" must give a plain ui::Widget.
  EXPECT_EQ(typeid(*frame), typeid(ui::Widget));
  EXPECT_FALSE(frame->isVisible());
  EXPECT_EQ(frame->contentSize(), Size(10, 20));
}

// Two reads of one path must not share nodes. Otherwise a change to one tree, such as a renamed or
// moved button, would show up in the other.
TEST_F(LayoutReaderTest, EveryReadBuildsAFreshTree) {
  ui::Widget* first = ui::readLayout("layouts/sample.json");
  ui::Widget* second = ui::readLayout("layouts/sample.json");
  EXPECT_NE(first, second);
  EXPECT_NE(ui::findByName(first, "btn_ok"), ui::findByName(second, "btn_ok"));
}

TEST_F(LayoutReaderTest, FindsByNameAndTagDepthFirstInDrawOrder) {
  ui::Widget* root = ui::readLayout("layouts/sample.json");
  EXPECT_EQ(ui::findByName(root, "root"), root);
  // The sample gives tag 7 to btn_ok alone, so both searches must arrive at the same node.
  EXPECT_EQ(ui::findByTag(root, 7), ui::findByName(root, "btn_ok"));
  EXPECT_EQ(ui::findByName(root, "nothing"), nullptr);
  EXPECT_EQ(ui::findByTag(root, 99), nullptr);
  // -1 is also the tag a node ends up with when the file's value is unusable, so searching for it
  // must not return some arbitrary untagged node.
  EXPECT_EQ(ui::findByTag(root, -1), nullptr);
  EXPECT_EQ(ui::findByName(root, ""), nullptr);
  EXPECT_EQ(ui::findByName(nullptr, "root"), nullptr);
  // A wrong type asked for is null, not a bad cast.
  EXPECT_EQ(ui::findWidget<ui::Button>(root, "badge"), nullptr);

  // The first match in pre-order wins, whatever the depth of later ones.
  Node* deep = ui::findByName(root, "box");
  // The twin sits directly under the root, one level above the btn_ok inside box, but comes after
  // box among the children. A breadth-first search would return the twin; a depth-first one
  // finishes box first.
  Node* twin = Node::create();
  twin->setName("btn_ok");
  root->addChild(twin);
  EXPECT_EQ(ui::findByName(root, "btn_ok"), ui::findByName(deep, "btn_ok"));
  // Plain nodes are searched too.
  twin->setName("plain");
  EXPECT_EQ(ui::findByName(root, "plain"), twin);
}

// One screen size with one dock setting, and where a node placed at (100, 200) in a 640 by 960
// design must end up.
struct DockCase {
  Size screen;
  const char* dock;
  // Position in the parent's coordinates, with y growing upwards.
  Vec2 expected;
};

class LayoutDocking : public LayoutReaderTest, public ::testing::WithParamInterface<DockCase> {};

// The root is stretched from the design size to the screen, and its direct children shift by all,
// half or none of that growth on each axis. The nested node asks for right and top as well but has
// to stay at (5, 5), because docking applies to the root's children alone.
TEST_P(LayoutDocking, RootChildrenMoveByTheRootsGrowth) {
  const DockCase& c = GetParam();
  // Must come before the read, since the screen size at that moment decides how far the root
  // grows.
  useScreen(c.screen);
  // The fragment carries its own leading comma, so that leaving it out still gives valid JSON with
  // no dock field at all.
  std::string dock = c.dock[0] ? std::string(R"(, "dock": )") + c.dock : "";
  writeFile("layouts/dock.json", R"({ "format": 1, "designSize": [640, 960],
    "root": { "type": "Panel", "size": [640, 960], "children": [
      { "type": "Node", "name": "marker", "position": [100, 200])" +
                                     dock + R"(,
        "children": [ { "type": "Node", "name": "nested", "position": [5, 5], "dock": ["right", "top"] } ] } ] } })");
  ui::Widget* root = ui::readLayout("layouts/dock.json");
  // The root takes the screen's size, not the 640 by 960 written in the file.
  EXPECT_EQ(root->contentSize(), c.screen);
  EXPECT_EQ(ui::findByName(root, "marker")->position(), c.expected);
  EXPECT_EQ(ui::findByName(root, "nested")->position(), Vec2(5, 5));
  EXPECT_THAT(logs, SizeIs(0));
}

// A 640 by 1136 screen grows the root by 176 in height: top gives 200 + 176 = 376, center 200 + 88
// = 288, and bottom stays at 200. A 720 by 960 screen grows it by 80 in width: right gives 100 +
// 80 = 180 and center 100 + 40 = 140. The first row has no growth, so right and top change
// nothing.
INSTANTIATE_TEST_SUITE_P(Screens, LayoutDocking,
                         ::testing::Values(DockCase{{640, 960}, R"(["right", "top"])", {100, 200}},
                                           DockCase{{640, 1136}, R"(["left", "top"])", {100, 376}},
                                           DockCase{{640, 1136}, R"(["center", "center"])", {100, 288}},
                                           DockCase{{640, 1136}, R"(["left", "bottom"])", {100, 200}},
                                           DockCase{{640, 1136}, "", {100, 200}},
                                           DockCase{{720, 960}, R"(["right", "bottom"])", {180, 200}},
                                           DockCase{{720, 960}, R"(["center", "top"])", {140, 200}}));

// One damaged or missing file, the log line it must cause, and whether its own nodes survive.
struct BrokenCase {
  const char* label;
  const char* text;  // null: no file at all
  // Text expected right after "layout layouts/broken.json: " in the log line, so it has to be the
  // start of the message.
  const char* logPart;
  bool fullTree;  // the file's own nodes are still there
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BrokenCase. Without it, a parameter would be printed as raw bytes.
void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.label; }

class BrokenLayouts : public LayoutReaderTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenLayouts, GiveAUsableTreeAndOneLogLine) {
  const BrokenCase& c = GetParam();
  // The resource folder is new for each test, so with no text the path really does not exist.
  if (c.text) writeFile("layouts/broken.json", c.text);
  ui::Widget* root = ui::readLayout("layouts/broken.json");
  ASSERT_NE(root, nullptr);
  // None of the texts gives the root a size, so it must come out as large as the screen in both
  // kinds of case.
  EXPECT_EQ(root->contentSize(), Size(640, 960));
  EXPECT_THAT(logsWith(std::string("layout layouts/broken.json: ") + c.logPart), SizeIs(1)) << c.label;
  Node* button = ui::findByName(root, "btn");
  if (c.fullTree) {
    EXPECT_NE(button, nullptr) << c.label;
  } else {
    // Some of the rejected files do contain a btn, so finding none shows that their tree was
    // dropped and not partly used.
    EXPECT_EQ(button, nullptr) << c.label;
    // An empty root that took touches could swallow input meant for what lies beneath it.
    EXPECT_FALSE(root->isTouchEnabled());
    EXPECT_EQ(root->childCount(), 0u);
  }
}

// The format must be the number 1: both a missing format and the text "1" reject the file. An
// unknown type only turns that node into a Node and still reads its children, which is why btn is
// found under the Spinner. In the last row two nodes name the same missing picture, yet just one
// line is expected.
INSTANTIATE_TEST_SUITE_P(
    Files, BrokenLayouts,
    ::testing::Values(
        BrokenCase{"missing", nullptr, "cannot read", false},
        BrokenCase{"truncated", R"({ "format": 1, "root": { "type": "Panel",)", "line 1, column", false},
        BrokenCase{"not an object", "[1, 2]", "not a JSON object", false},
        BrokenCase{"format 2", R"({ "format": 2, "root": { "type": "Panel" } })", "format must be 1", false},
        BrokenCase{"no format",
                   R"({ "root": { "type": "Panel", "children": [ { "type": "Button", "name": "btn" } ] } })",
                   "format must be 1, found none", false},
        BrokenCase{"format as text", R"({ "format": "1", "root": { "type": "Panel", "children": [
            { "type": "Button", "name": "btn" } ] } })",
                   "format must be 1, found \"1\"", false},
        BrokenCase{"no root", R"({ "format": 1 })", "no root object", false},
        BrokenCase{"unknown type", R"({ "format": 1, "root": { "type": "Panel", "children": [
            { "type": "Spinner", "name": "spin", "children": [ { "type": "Button", "name": "btn" } ] } ] } })",
                   "unknown type \"Spinner\", read as Node", true},
        BrokenCase{"wrong field type", R"({ "format": 1, "root": { "type": "Panel", "children": [
            { "type": "Button", "name": "btn", "position": "middle" } ] } })",
                   "node btn: field position should be a pair of numbers", true},
        BrokenCase{"missing picture", R"({ "format": 1, "root": { "type": "Panel", "children": [
            { "type": "Button", "name": "btn", "normal": "ui/gone.png", "size": [30, 20] },
            { "type": "ImageView", "picture": "ui/gone.png" } ] } })",
                   "missing picture ui/gone.png", true}));

// Pieces of a tree that cannot be read are refused one by one: a node without a type is a plain
// node, children that are not an array are ignored, a child that is not an object is skipped;
// the rest of the tree is read and no phantom node stands for what was refused.
TEST_F(LayoutReaderTest, RefusedPiecesLeaveTheRestAndNoPhantomNodes) {
  const struct {
    const char* label;
    const char* children;  // the root panel's "children" value
    const char* logPart;
    // Also proves the absence of phantoms: an extra node would add an entry, even one without a
    // name.
    std::vector<std::string> names;  // the root's children, in order
  } cases[] = {
      {"node without a type",
       R"([ { "name": "plain" }, { "type": "Button", "name": "btn" } ])",
       "layout layouts/pieces.json: a node without a type, read as Node",
       {"plain", "btn"}},
      {"children not an array",
       R"({ "type": "Button", "name": "btn" })",
       "field children should be an array, ignored",
       {}},
      {"children that are not objects",
       R"([ 1, "two", null, [ ], { "type": "Button", "name": "btn" } ])",
       "a child that is not an object, skipped",
       {"btn"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // All cases share one log, so an earlier case's line could otherwise satisfy a later check.
    logs.clear();
    // Each case overwrites the same path, so the reader has to pick up the new contents on every
    // call.
    writeFile("layouts/pieces.json",
              std::string(R"({ "format": 1, "root": { "type": "Panel", "children": )") + c.children + " } }");
    ui::Widget* root = ui::readLayout("layouts/pieces.json");
    ASSERT_NE(root, nullptr);
    std::vector<std::string> names;
    for (Node* child : root->children()) names.push_back(child->name());
    EXPECT_EQ(names, c.names);
    EXPECT_FALSE(logsWith(c.logPart).empty()) << (logs.empty() ? "" : logs.back());
    // Names alone cannot show which type was built, so this case compares the class with that of a
    // freshly made plain widget.
    if (std::string(c.label) == "node without a type") {
      EXPECT_EQ(className(root->children()[0]), className(ui::Widget::create()));
    }
  }
}

// With no picture to measure, the button falls back to the size in the file, 30 by 20. The image
// gives no size either, so it stays at 0 by 0.
TEST_F(LayoutReaderTest, MissingPictureKeepsTheFilesSizeAndDrawsNothing) {
  writeFile("layouts/partial.json", R"({ "format": 1, "root": { "type": "Panel", "children": [
      { "type": "Button", "name": "btn", "normal": "ui/gone.png", "size": [30, 20] },
      { "type": "ImageView", "name": "img", "picture": "ui/gone.png" } ] } })");
  ui::Widget* root = ui::readLayout("layouts/partial.json");
  EXPECT_EQ(ui::findByName(root, "btn")->contentSize(), Size(30, 20));
  EXPECT_EQ(ui::findByName(root, "img")->contentSize(), Size(0, 0));
  EXPECT_FALSE(ui::findWidget<ui::ImageView>(root, "img")->showsPicture());
}

// Values out of range are clamped where that makes sense, and others are replaced by the default.
// One bad field must not disturb its neighbours on the same node.
TEST_F(LayoutReaderTest, WrongValuesFallBackToDefaults) {
  writeFile("layouts/odd.json", R"({ "format": 1, "root": { "type": "Panel", "children": [
      { "type": "Panel", "name": "p", "size": [-5, 10], "backgroundColor": [300, -4, 12.6],
        "backgroundOpacity": 999, "visible": "yes", "tag": 1e300, "unknownField": 3 },
      { "type": "TextAtlas", "name": "a", "text": "1", "startChar": "01", "itemWidth": 24, "itemHeight": 34 } ] } })");
  ui::Widget* root = ui::readLayout("layouts/odd.json");
  auto* panel = ui::findWidget<ui::Panel>(root, "p");
  ASSERT_NE(panel, nullptr);
  // One negative side discards the whole pair, so the valid 10 is not kept.
  EXPECT_EQ(panel->contentSize(), Size(0, 0));
  // Channel by channel: 300 is cut to 255, -4 is raised to 0, and 12.6 is rounded to 13.
  EXPECT_EQ(panel->backgroundColor(), Rgb8(255, 0, 13));
  EXPECT_EQ(panel->backgroundOpacity(), 255);
  EXPECT_TRUE(panel->isVisible());
  // 1e300 fits no int, so the tag stays at -1, meaning none.
  EXPECT_EQ(panel->tag(), -1);
  EXPECT_THAT(logsWith("field size"), SizeIs(1));
  EXPECT_THAT(logsWith("field visible"), SizeIs(1));
  EXPECT_THAT(logsWith("field tag"), SizeIs(1));
  EXPECT_THAT(logsWith("startChar"), SizeIs(1));
  // Fields the reader does not know are passed over without a log line.
  EXPECT_THAT(logsWith("unknownField"), SizeIs(0));
  EXPECT_EQ(ui::findWidget<ui::TextAtlas>(root, "a")->startChar(), '0');
}

}  // namespace
}  // namespace uitest
