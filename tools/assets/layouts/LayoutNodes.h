#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

// Small builders for our layout files (see the layout reader): each returns one node object,
// writing only the fields that differ from the reader's defaults.
namespace assets::layout {

using Json = nlohmann::json;

constexpr double kDesignWidth = 640;
constexpr double kDesignHeight = 960;

struct Point {
  double x;
  double y;
};

struct Size {
  double width;
  double height;
};

// Which edges of a taller or wider screen a direct child of the root keeps its distance from.
struct Dock {
  const char* horizontal;
  const char* vertical;
};
constexpr Dock kTopLeft{"left", "top"};
constexpr Dock kTopCentre{"center", "top"};
constexpr Dock kTopRight{"right", "top"};
constexpr Dock kCentre{"center", "center"};
constexpr Dock kCentreRight{"right", "center"};
constexpr Dock kBottomLeft{"left", "bottom"};
constexpr Dock kBottomCentre{"center", "bottom"};
constexpr Dock kBottomRight{"right", "bottom"};

// A layout file: its path below the Resources folder and its root node.
struct LayoutFile {
  std::string path;
  Json root;
};

// The root of a screen layout: the design area, taking no touches, so what lies below keeps them.
Json screenRoot(std::vector<Json> children);
// The root of a modal panel: a black veil over the whole screen that swallows every touch.
Json veilRoot(std::vector<Json> children, int opacity = 120);

// Pictures are paths from the Resources folder.
Json button(const std::string& name, Point position, const std::string& picture);
Json imageView(const std::string& name, Point position, const std::string& picture);
// An empty panel, anchored at its lower-left corner.
Json panel(const std::string& name, Point position, Size size = {0, 0});
// A panel showing a picture stretched over it, centred on its position.
Json picturePanel(const std::string& name, Point centre, Size size, const std::string& picture);
Json scrollView(const std::string& name, Point position, Size view, Size content);
// The coin counter: digits from the common number atlas, left-aligned on its position.
Json coinCounter(Point position);

Json docked(Json node, Dock dock);
Json tagged(Json node, int tag);
Json hidden(Json node);
Json withChildren(Json node, std::vector<Json> children);

// The whole file: format, design size and root.
Json layoutDocument(const Json& root);

}  // namespace assets::layout
