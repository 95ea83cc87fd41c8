/*
 * Builds a widget tree from layout JSON and fits it to the screen. readLayout() loads the file and
 * passes its text to readLayoutText(), which checks the document, lets LayoutBuilder create the
 * tree, then resizes the root and docks its children. Failures in reading or checking are logged
 * and give an empty panel, so callers still get a screen.
 */
#include "engine/ui/LayoutReader.h"

#include "engine/files/FileUtils.h"
#include "engine/runtime/Director.h"
#include "engine/ui/LayoutFields.h"
#include "engine/ui/LayoutWidgets.h"
#include "engine/ui/Panel.h"

namespace engine::ui {
namespace {

const Size kDefaultDesignSize(640.f, 960.f);

Size screenSize(const Size& designSize) {
  const Size visible = Director::getInstance()->getVisibleSize();
  // Falls back to the design size while the director reports no visible area.
  return visible.width > 0.f && visible.height > 0.f ? visible : designSize;
}

Widget* emptyScreen(const Size& designSize) {
  Panel* panel = Panel::create();
  panel->setContentSize(screenSize(designSize));
  return panel;
}

}  // namespace

Widget* readLayoutText(std::string_view text, const std::string& path) {
  LayoutFields fields(path);
  std::string error;
  const std::optional<json::Value> document = json::parse(text, &error);
  if (!document) {
    fields.log(error);
    return emptyScreen(kDefaultDesignSize);
  }
  if (!document->is_object()) {
    fields.log("not a JSON object");
    return emptyScreen(kDefaultDesignSize);
  }
  const json::Value* format = json::find(*document, "format");
  // The integer test comes before get(), so 1.5 or "1" is refused and not converted.
  if (!format || !format->is_number_integer() || format->get<int64_t>() != 1) {
    fields.log("format must be 1, found " + (format ? json::dump(*format) : std::string("none")));
    return emptyScreen(kDefaultDesignSize);
  }
  fields.setNode(*document);
  const Size designSize = fields.size(*document, "designSize", kDefaultDesignSize);
  const json::Value* root = json::find(*document, "root");
  if (!root || !root->is_object()) {
    fields.log("no root object");
    return emptyScreen(designSize);
  }

  LayoutBuilder builder(fields);
  Widget* tree = builder.build(*root);
  // Must be taken before the root is resized, as it is the size the children were placed for.
  const Size laidOut = fields.has(*root, "size") ? tree->contentSize() : designSize;
  const Size actual = screenSize(designSize);
  tree->setContentSize(actual);
  // Passes on how much the root grew: laid out at 640x960 and shown at 640x1136, the children are
  // docked with a difference of (0, 176).
  builder.dockChildren(tree, Size(actual.width - laidOut.width, actual.height - laidOut.height));
  return tree;
}

Widget* readLayout(const std::string& path) {
  std::string text;
  if (!files().readFile(path, text)) {
    LayoutFields(path).log("cannot read the file");
    return emptyScreen(kDefaultDesignSize);
  }
  return readLayoutText(text, path);
}

}  // namespace engine::ui
