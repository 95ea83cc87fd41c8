#pragma once

#include <map>

#include "engine/network/Json.h"
#include "engine/ui/LayoutFields.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

// Turns the node objects of one layout file into widgets.
class LayoutBuilder {
 public:
  explicit LayoutBuilder(LayoutFields& fields) : fields_(fields) {}

  // Never null: an unknown type is read as a bare widget, keeping its children.
  Widget* build(const json::Value& node);
  // Moves the docked children of `parent` by its growth since it was laid out.
  void dockChildren(Node* parent, const Size& growth) const;

 private:
  struct Dock {
    int horizontal = 0;  // left, center, right
    int vertical = 0;    // bottom, center, top
  };

  Widget* make(const json::Value& node, const std::string& type);
  void readCommon(const json::Value& node, const std::string& type, Widget* widget);
  void readPanel(const json::Value& node, Widget* widget);
  void readChildren(const json::Value& node, Widget* widget);

  LayoutFields& fields_;
  std::map<const Node*, Dock> docks_;
};

}  // namespace engine::ui
