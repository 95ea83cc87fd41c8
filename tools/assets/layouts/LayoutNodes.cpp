/*
 * Turns layout descriptions into the JSON nodes of the layout files. The basic builders start from
 * a typed node and add position, size or picture; the modifiers take a finished node and hand it
 * back with one more field. Calls can therefore be nested freely, and layoutDocument wraps the
 * finished root last.
 */
#include "tools/assets/layouts/LayoutNodes.h"

#include "tools/assets/layouts/LayoutPictures.h"

namespace assets::layout {
namespace {

// An empty name leaves the field out, as for the coin picture on the decoration screen.
Json node(const char* type, const std::string& name) {
  Json out = {{"type", type}};
  if (!name.empty()) out["name"] = name;
  return out;
}

Json pair(double a, double b) { return Json::array({a, b}); }

Json root(std::vector<Json> children) {
  Json out = node("Panel", "root");
  out["size"] = pair(kDesignWidth, kDesignHeight);
  return withChildren(std::move(out), std::move(children));
}

}  // namespace

Json screenRoot(std::vector<Json> children) { return root(std::move(children)); }

// Starts from the same root as a plain screen; the veil's colour, opacity and touch fields are
// what make it modal.
Json veilRoot(std::vector<Json> children, int opacity) {
  Json out = root(std::move(children));
  out["backgroundColor"] = Json::array({0, 0, 0});
  out["backgroundOpacity"] = opacity;
  out["touchEnabled"] = true;
  out["swallow"] = true;
  return out;
}

Json button(const std::string& name, Point position, const std::string& picture) {
  Json out = node("Button", name);
  out["position"] = pair(position.x, position.y);
  out["normal"] = picture;
  return out;
}

Json imageView(const std::string& name, Point position, const std::string& picture) {
  Json out = node("ImageView", name);
  out["position"] = pair(position.x, position.y);
  out["picture"] = picture;
  return out;
}

Json panel(const std::string& name, Point position, Size size) {
  Json out = node("Panel", name);
  out["position"] = pair(position.x, position.y);
  out["size"] = pair(size.width, size.height);
  return out;
}

Json picturePanel(const std::string& name, Point centre, Size size, const std::string& picture) {
  Json out = panel(name, centre, size);
  out["anchor"] = pair(0.5, 0.5);
  out["picture"] = picture;
  return out;
}

// The inner size may exceed the view: the gift list shows 720 points of content through a view 560
// high.
Json scrollView(const std::string& name, Point position, Size view, Size content) {
  Json out = node("ScrollView", name);
  out["position"] = pair(position.x, position.y);
  out["size"] = pair(view.width, view.height);
  out["innerSize"] = pair(content.width, content.height);
  out["direction"] = "vertical";
  return out;
}

// The left-hand anchor keeps the first digit in place while the number grows to the right. The
// cell size has to agree with the atlas picture.
Json coinCounter(Point position) {
  Json out = node("TextAtlas", "number");
  out["position"] = pair(position.x, position.y);
  out["anchor"] = pair(0, 0.5);
  out["text"] = "0";
  out["charPicture"] = pictures::kNumberAtlas;
  out["itemWidth"] = pictures::kDigitWidth;
  out["itemHeight"] = pictures::kDigitHeight;
  out["startChar"] = "0";
  return out;
}

// The node is taken by value and returned, so the caller's own copy stays as it was. The other
// modifiers below work the same way.
Json docked(Json node, Dock dock) {
  node["dock"] = Json::array({dock.horizontal, dock.vertical});
  return node;
}

Json tagged(Json node, int tag) {
  node["tag"] = tag;
  return node;
}

Json hidden(Json node) {
  node["visible"] = false;
  return node;
}

// An empty list adds no field, and a second call with children replaces the first list instead of
// extending it.
Json withChildren(Json node, std::vector<Json> children) {
  if (!children.empty()) node["children"] = std::move(children);
  return node;
}

Json layoutDocument(const Json& root) {
  return {{"format", 1}, {"designSize", pair(kDesignWidth, kDesignHeight)}, {"root", root}};
}

}  // namespace assets::layout
