/*
 * Checks the generated screen layouts as plain JSON trees, without building any widgets. The paths
 * come from the list of expected files, and the fixture parses a layout when it is first asked for
 * and keeps it for the rest of that test. A recursive walk over the nodes serves the checks on
 * types, names, pictures and digit counters. A file that cannot be read or parsed is reported as a
 * failure and then skipped, so the remaining layouts are still checked.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "ResourceFiles.h"

namespace assets::check {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

constexpr const char* kLayoutFolder = "tovi_studio/";

std::vector<std::string> layoutPaths() {
  std::vector<std::string> layouts;
  // With a start position of 0, rfind can match only at the beginning of the path, which makes it
  // a prefix test.
  for (const std::string& path : expectedPaths())
    if (path.rfind(kLayoutFolder, 0) == 0 && endsWith(path, ".json")) layouts.push_back(path);
  return layouts;
}

// Walks every node below (and including) `node`, telling each visit its parent's name.
void forEachNode(const Json& node, const std::string& parentName,
                 const std::function<void(const Json&, const std::string&)>& visit) {
  // The parent is visited before its children, and the children in file order. A node without a
  // name hands an empty parent name down to them.
  visit(node, parentName);
  if (node.contains("children"))
    for (const Json& child : node["children"]) forEachNode(child, node.value("name", ""), visit);
}

// Gives the first match in the order of the walk, or null. The result points into root, so it is
// valid only as long as that document is. parentName is written only on a match, and becomes empty
// when the match is the root itself.
const Json* findByName(const Json& root, const std::string& name, std::string* parentName) {
  const Json* found = nullptr;
  forEachNode(root, "", [&](const Json& node, const std::string& parent) {
    // The walk cannot be stopped early, so later nodes of the same name are passed over here.
    if (!found && node.value("name", "") == name) {
      found = &node;
      *parentName = parent;
    }
  });
  return found;
}

class Layouts : public ::testing::Test {
 protected:
  // A fatal failure in SetUp() keeps the test body from running, so the tests can rely on the
  // folder being set.
  void SetUp() override { ASSERT_FALSE(resourcesRoot().empty()) << "CANDY_RESOURCES is not set"; }

  // The parsed file, or null (with a failure naming the file and the parse error).
  const Json* layout(const std::string& path) {
    auto cached = parsed_.find(path);
    if (cached != parsed_.end()) return &cached->second;
    std::ifstream in(resourcesRoot() / path);
    if (!in) {
      ADD_FAILURE() << "cannot read " << path;
      return nullptr;
    }
    try {
      // A map does not move its elements when others are added, so pointers handed out earlier
      // stay valid. A file that fails is not stored, and asking for it again reports it again.
      return &parsed_.emplace(path, Json::parse(in)).first->second;
    } catch (const Json::exception& error) {
      ADD_FAILURE() << path << ": " << error.what();
      return nullptr;
    }
  }

  std::map<std::string, Json> parsed_;
};

TEST_F(Layouts, EveryFileParsesWithFormatDesignSizeAndRoot) {
  const std::vector<std::string> paths = layoutPaths();
  // The exact count stops the loop from passing on an empty or shortened list. It has to change
  // when a layout is added or removed.
  EXPECT_EQ(paths.size(), 14u);
  for (const std::string& path : paths) {
    const Json* document = layout(path);
    if (!document) continue;
    // The type is tested first because value() throws when the field is text, and because 1.0
    // would otherwise compare equal to 1.
    EXPECT_TRUE(document->value("format", Json()).is_number_integer() && document->value("format", 0) == 1)
        << path;
    EXPECT_EQ(document->value("designSize", Json()), Json::array({640, 960})) << path;
    // The walk below needs a root object. Unlike the unreadable files above, a missing one ends
    // the whole test.
    ASSERT_TRUE(document->contains("root") && (*document)["root"].is_object()) << path;
    forEachNode((*document)["root"], "", [&](const Json& node, const std::string&) {
      EXPECT_TRUE(node.contains("type") && node["type"].is_string()) << path << ": a node without a type";
    });
  }
}

// The nodes the screens look up, each with its widget type and place in the tree.
TEST_F(Layouts, EachHoldsTheNodesItsScreensLookUp) {
  // A line holds path, name, type and parent, separated by white space, so none of the four can
  // contain a space. An asterisk as type or parent accepts whatever the layout has.
  for (const std::string& line : readList("layout-nodes.txt")) {
    std::istringstream columns(line);
    std::string path, name, type, parent;
    ASSERT_TRUE(columns >> path >> name >> type >> parent) << "bad line in layout-nodes.txt: " << line;
    const Json* document = layout(path);
    if (!document) continue;
    std::string actualParent;
    const Json* node = findByName((*document)["root"], name, &actualParent);
    if (!node) {
      ADD_FAILURE() << path << ": no node " << name;
      continue;
    }
    if (type != "*") {
      EXPECT_EQ(node->value("type", ""), type) << path << ": " << name;
    }
    // The word root in the list stands for the name the top node has in this layout, so the list
    // need not know that name.
    const std::string wantedParent = parent == "root" ? (*document)["root"].value("name", "") : parent;
    if (parent != "*") {
      EXPECT_EQ(actualParent, wantedParent) << path << ": " << name;
    }
  }
}

TEST_F(Layouts, EveryPictureTheyNameIsGenerated) {
  const std::set<std::string> expected(expectedPaths().begin(), expectedPaths().end());
  for (const std::string& path : layoutPaths()) {
    const Json* document = layout(path);
    if (!document) continue;
    forEachNode((*document)["root"], "", [&](const Json& node, const std::string&) {
      // The names cover several kinds of widget. A field that a node lacks reads as empty and is
      // skipped.
      for (const char* field :
           {"normal", "pressed", "disabled", "picture", "charPicture", "background", "cross"}) {
        const std::string picture = node.value(field, "");
        if (picture.empty()) continue;
        // The asset list and the folder are checked separately, as a picture can be in one and not
        // in the other.
        EXPECT_TRUE(expected.count(picture)) << path << ": " << picture << " is not in the asset list";
        EXPECT_TRUE(fs::is_regular_file(resourcesRoot() / picture))
            << path << ": " << picture << " is missing";
      }
    });
  }
}

// Modal panels swallow touches; layouts laid over a playing field must let them through.
TEST_F(Layouts, RootsTakeTouchesOnlyWhenModal) {
  struct Case {
    const char* path;
    bool takesTouches;
  };
  for (const Case& c :
       {Case{"tovi_studio/popup_choose_tools.json", true}, Case{"tovi_studio/take_photo.json", true},
        Case{"tovi_studio/mini_game.json", false}, Case{"tovi_studio/choose_flavors.json", false},
        Case{"tovi_studio/decoration.json", false}}) {
    const Json* document = layout(c.path);
    if (!document) continue;
    // A root that leaves touchEnabled out counts as false, so the modal panels have to state it.
    EXPECT_EQ((*document)["root"].value("touchEnabled", false), c.takesTouches) << c.path;
  }
}

TEST_F(Layouts, HitIconsStartHiddenAndCountersUseTheDigitAtlas) {
  if (const Json* document = layout("tovi_studio/mini_game.json")) {
    for (int i = 1; i <= 12; ++i) {
      std::string parent;
      const Json* icon = findByName((*document)["root"], "img_" + std::to_string(i), &parent);
      // This must be fatal, since the next line uses the pointer.
      ASSERT_NE(icon, nullptr) << i;
      // The default is true, so an icon passes only if the layout says outright that it is hidden.
      EXPECT_FALSE(icon->value("visible", true)) << "img_" << i;
    }
  }
  for (const std::string& path : layoutPaths()) {
    const Json* document = layout(path);
    if (!document) continue;
    forEachNode((*document)["root"], "", [&](const Json& node, const std::string&) {
      if (node.value("type", "") != "TextAtlas") return;
      EXPECT_EQ(node.value("charPicture", ""), "tovi_studio/studio_ui/common/number.png") << path;
      EXPECT_EQ(node.value("itemWidth", 0), 24) << path;
      EXPECT_EQ(node.value("itemHeight", 0), 34) << path;
      // Only startChar may be left out, because its default here is the wanted value. A missing
      // picture, width or height fails.
      EXPECT_EQ(node.value("startChar", "0"), "0") << path;
    });
  }
}

}  // namespace
}  // namespace assets::check
