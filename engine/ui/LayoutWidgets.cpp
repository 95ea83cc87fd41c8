/*
 * Recursively turns parsed layout nodes into widgets. Each node gets its type-specific fields
 * first, then the fields shared by all types, then its children, so a subtree is complete before
 * it is attached to its parent. Reading values and logging problems both go through the shared
 * `fields_` object. Docks other than left-bottom are remembered by widget pointer during the
 * build, and `dockChildren` later uses them to shift children by their parent's growth, so it has
 * an effect only after `build` has run on the same builder.
 */
#include "engine/ui/LayoutWidgets.h"

#include <cmath>

#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"

namespace engine::ui {
namespace {

// The order of the names is part of the logic: a dock is stored as an index into these lists, and
// `dockShift` takes 0 as the edge that stays put, 1 as the center and 2 as the far edge.
const std::vector<std::string> kHorizontalEdges = {"left", "center", "right"};
const std::vector<std::string> kVerticalEdges = {"bottom", "center", "top"};

// Types whose box is their (normal) picture's; `size` counts only when that picture is missing.
bool sizedByPicture(const std::string& type) {
  return type == "Button" || type == "ImageView" || type == "CheckBox" || type == "LoadingBar";
}

// Shift along one axis for a parent that grew by `growth`: with 200 points of growth, edge 0 moves
// by 0, the center by 100 and the far edge by 200.
float dockShift(int edge, float growth) {
  if (edge == 1) return growth / 2.f;
  if (edge == 2) return growth;
  return 0.f;
}

}  // namespace

Widget* LayoutBuilder::build(const json::Value& node) {
  fields_.setNode(node);
  std::string type = fields_.text(node, "type");
  if (type.empty()) {
    fields_.log("a node without a type, read as Node");
    type = "Node";
  }
  Widget* widget = make(node, type);
  if (!widget) {
    fields_.log("unknown type \"" + type + "\", read as Node");
    // The type is rewritten along with the widget so that `readCommon` takes its Node branch and
    // reads `size`. With the unknown name left in place the size would be ignored.
    type = "Node";
    widget = Widget::create();
  }
  readCommon(node, type, widget);
  readChildren(node, widget);
  return widget;
}

// Creates the widget for `type` and reads the fields only that type has. Falling through to the
// null at the end means the type name is unknown, which `build` answers with a bare widget.
Widget* LayoutBuilder::make(const json::Value& node, const std::string& type) {
  if (type == "Node") return Widget::create();
  if (type == "Panel") {
    Panel* panel = Panel::create();
    readPanel(node, panel);
    return panel;
  }
  if (type == "ScrollView") {
    ScrollView* scroll = ScrollView::create();
    // The `clipping` field read here cannot turn clipping off for a scroll view, because
    // `ScrollView::clipsTouches` is true regardless and `Panel::visit` goes by that.
    readPanel(node, scroll);
    // The view size has to be in place before the inner size, since `setInnerSize` raises the
    // inner container to at least the view and aligns their top edges.
    scroll->setContentSize(fields_.size(node, "size", Size()));
    scroll->setInnerSize(fields_.size(node, "innerSize", Size()));
    // The chosen index is cast straight to the enum, so the names must stay in the order in which
    // `ScrollView::Direction` declares its values.
    const int direction = fields_.choice(node, "direction", {"vertical", "horizontal", "both"}, 0);
    scroll->setDirection(static_cast<ScrollView::Direction>(direction));
    scroll->setBounce(fields_.boolean(node, "bounce", false));
    return scroll;
  }
  if (type == "Button") {
    Button* button = Button::create(fields_.picture(node, "normal"), fields_.picture(node, "pressed"),
                                    fields_.picture(node, "disabled"));
    button->setTitleText(fields_.text(node, "titleText"));
    button->setTitleFont(fields_.font(node, "titleFont"));
    button->setTitleFontSize(fields_.number(node, "titleSize", 24.f));
    button->setTitleColor(fields_.color(node, "titleColor", Rgb8::White));
    button->setPressedActionEnabled(fields_.boolean(node, "pressedActionEnabled", false));
    return button;
  }
  if (type == "ImageView") return ImageView::create(fields_.picture(node, "picture"));
  if (type == "Text") {
    Text* text = Text::create(fields_.text(node, "text"), fields_.font(node, "font"),
                              fields_.number(node, "fontSize", 24.f));
    text->setTextColor(fields_.color(node, "color", Rgb8::White));
    // The vertical names run from top to bottom here, the reverse of `kVerticalEdges`, so the two
    // lists cannot be shared.
    text->setAlignment(static_cast<HAlign>(fields_.choice(node, "hAlign", {"left", "center", "right"}, 0)),
                       static_cast<VAlign>(fields_.choice(node, "vAlign", {"top", "center", "bottom"}, 0)));
    // `dimensions` wins over `size`. Dimensions become part of the style and survive later
    // changes, while a plain size only sets the box, which the next style change replaces with the
    // label's own size.
    if (fields_.has(node, "dimensions")) {
      text->setDimensions(fields_.size(node, "dimensions", Size()));
    } else if (fields_.has(node, "size")) {
      text->setContentSize(fields_.size(node, "size", Size()));
    }
    return text;
  }
  if (type == "TextBMFont") {
    TextBMFont* text = TextBMFont::create(fields_.text(node, "text"), fields_.font(node, "fontFile"));
    if (fields_.has(node, "size")) text->setContentSize(fields_.size(node, "size", Size()));
    return text;
  }
  if (type == "TextAtlas") {
    std::string start = fields_.text(node, "startChar", "0");
    // The length is counted in bytes, so a single character that takes several bytes in UTF-8 is
    // refused as well. Past this check `start[0]` is the whole character.
    if (start.size() != 1) {
      fields_.log("field startChar should be one character, using \"0\"");
      start = "0";
    }
    return TextAtlas::create(fields_.text(node, "text"), fields_.picture(node, "charPicture"),
                             fields_.number(node, "itemWidth", 0.f), fields_.number(node, "itemHeight", 0.f),
                             start[0]);
  }
  if (type == "LoadingBar") {
    LoadingBar* bar =
        LoadingBar::create(fields_.picture(node, "picture"), fields_.number(node, "percent", 100.f));
    // Left and right must keep the order of `LoadingBar::Direction`, as the index is cast
    // directly.
    bar->setDirection(
        static_cast<LoadingBar::Direction>(fields_.choice(node, "direction", {"left", "right"}, 0)));
    return bar;
  }
  if (type == "CheckBox") {
    CheckBox* box =
        CheckBox::create(fields_.picture(node, "background"), fields_.picture(node, "backgroundSelected"),
                         fields_.picture(node, "cross"), fields_.picture(node, "backgroundDisabled"),
                         fields_.picture(node, "crossDisabled"));
    box->setSelected(fields_.boolean(node, "selected", false));
    return box;
  }
  return nullptr;
}

// The cast is unchecked, so callers may pass only a Panel or a class derived from it; `make` calls
// this for Panel and ScrollView.
void LayoutBuilder::readPanel(const json::Value& node, Widget* widget) {
  auto* panel = static_cast<Panel*>(widget);
  // The colour is set only when the field is present, because setting one also turns the fill on.
  // Passing the default through would paint a black box behind every panel without a colour.
  if (fields_.has(node, "backgroundColor")) {
    panel->setBackgroundColor(fields_.color(node, "backgroundColor", Rgb8::Black));
  }
  // Rounded rather than truncated, so 127.6 gives 128. The panel then clamps the result, so 300
  // ends up as 255.
  panel->setBackgroundOpacity(
      static_cast<int>(std::lround(fields_.number(node, "backgroundOpacity", 255.f))));
  panel->setPicture(fields_.picture(node, "picture"));
  panel->setClipping(fields_.boolean(node, "clipping", false));
}

void LayoutBuilder::readCommon(const json::Value& node, const std::string& type, Widget* widget) {
  widget->setName(fields_.text(node, "name"));
  widget->setTag(fields_.integer(node, "tag", -1));
  widget->setLocalZ(fields_.integer(node, "zOrder", 0));
  widget->setVisible(fields_.boolean(node, "visible", true));
  // Text, bitmap-font text and scroll views read their boxes in make; a text atlas sizes itself.
  if (sizedByPicture(type)) {
    const Size size = fields_.size(node, "size", Size());
    // This must come after `make`, which has already given the widget its picture's box. A loading
    // bar with a 64 × 32 picture stays 64 × 32 even when `size` says 200 × 200.
    if (widget->contentSize() == Size()) widget->setContentSize(size);
  } else if (type == "Panel" || type == "Node") {
    widget->setContentSize(fields_.size(node, "size", Size()));
  }
  // The widget's current value serves as the default here and for `touchEnabled`, so a type keeps
  // what its `init` chose: loading bars and texts stay anchored at their middle, and scroll views
  // stay touchable.
  widget->setAnchor(fields_.pair(node, "anchor", widget->anchor()));
  widget->setPosition(fields_.pair(node, "position", Vec2()));
  widget->setTouchEnabled(fields_.boolean(node, "touchEnabled", widget->isTouchEnabled()));
  widget->setSwallow(fields_.boolean(node, "swallow", true));
  Dock dock;
  fields_.choicePair(node, "dock", kHorizontalEdges, kVerticalEdges, dock.horizontal, dock.vertical);
  // A left-bottom dock never moves, so it is not stored; a widget absent from the map is simply
  // left where it is.
  if (dock.horizontal != 0 || dock.vertical != 0) docks_[widget] = dock;
}

void LayoutBuilder::readChildren(const json::Value& node, Widget* widget) {
  const json::Value* children = json::find(node, "children");
  if (!children) return;
  if (!children->is_array()) {
    fields_.log("field children should be an array, ignored");
    return;
  }
  // The concrete type matters because `addChild` is not virtual. Called through the Widget
  // pointer, it would attach the child to the scroll view itself instead of the inner container,
  // and the child would not scroll.
  auto* scroll = dynamic_cast<ScrollView*>(widget);
  for (const json::Value& childNode : *children) {
    if (!childNode.is_object()) {
      fields_.log("a child that is not an object, skipped");
      continue;
    }
    Widget* child = build(childNode);
    if (scroll) {
      // The z-order was read into the child by `readCommon` and is passed on again here, so the
      // add call keeps it.
      scroll->addChild(child, child->localZ());
    } else {
      widget->addChild(child, child->localZ());
    }
  }
}

// Handles direct children only. Positions are shifted rather than recomputed, so calling this
// twice with the same growth moves the children twice.
void LayoutBuilder::dockChildren(Node* parent, const Size& growth) const {
  for (Node* child : parent->children()) {
    const auto found = docks_.find(child);
    if (found == docks_.end()) continue;
    // For a parent that grew by 100 × 40, a child docked right and center moves by (100, 20).
    child->setPosition(child->position() + Vec2(dockShift(found->second.horizontal, growth.width),
                                                dockShift(found->second.vertical, growth.height)));
  }
}

}  // namespace engine::ui
