#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "tools/assets/layouts/LayoutGroups.h"

namespace assets::layout {
namespace {

void forEachNode(const Json& node, const std::function<void(const Json&)>& visit) {
  visit(node);
  if (node.contains("children"))
    for (const Json& child : node["children"]) forEachNode(child, visit);
}

// The screens find nodes by name and take the first match, so a name may appear once per file.
TEST(Layouts, NamesAreUniqueWithinEachFile) {
  for (const LayoutFile& file : allLayouts()) {
    std::set<std::string> names;
    forEachNode(file.root, [&](const Json& node) {
      const std::string name = node.value("name", "");
      if (name.empty()) return;
      EXPECT_TRUE(names.insert(name).second) << file.path << ": " << name << " twice";
    });
  }
}

TEST(Layouts, FilePathsAreUnique) {
  std::set<std::string> paths;
  for (const LayoutFile& file : allLayouts()) EXPECT_TRUE(paths.insert(file.path).second) << file.path;
}

// Only the root grows on a taller or wider screen, so every direct child says where it stays.
TEST(Layouts, EveryChildOfTheRootIsDocked) {
  for (const LayoutFile& file : allLayouts())
    for (const Json& child : file.root.value("children", Json::array()))
      EXPECT_TRUE(child.contains("dock") ||
                  (child.value("position", Json::array({0, 0})) == Json::array({0, 0})))
          << file.path << ": " << child.value("name", "(unnamed)");
}

// Nodes stay inside the design area, where the player can see and reach them.
TEST(Layouts, RootChildrenLieInsideTheDesignArea) {
  for (const LayoutFile& file : allLayouts()) {
    for (const Json& child : file.root.value("children", Json::array())) {
      const Json position = child.value("position", Json::array({0, 0}));
      EXPECT_GE(position[0].get<double>(), 0) << file.path;
      EXPECT_LE(position[0].get<double>(), kDesignWidth) << file.path;
      EXPECT_GE(position[1].get<double>(), 0) << file.path;
      EXPECT_LE(position[1].get<double>(), kDesignHeight) << file.path;
    }
  }
}

TEST(Layouts, DocumentsCarryFormatAndDesignSize) {
  const Json document = layoutDocument(screenRoot({}));
  EXPECT_EQ(document["format"], 1);
  EXPECT_TRUE(document["format"].is_number_integer());
  EXPECT_EQ(document["designSize"], Json::array({640, 960}));
  EXPECT_EQ(document["root"]["type"], "Panel");
}

}  // namespace
}  // namespace assets::layout
