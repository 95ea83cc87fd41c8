/*
 * Collects the layouts of six screen groups into one list and writes each as JSON, indented by two
 * spaces, below the given root.
 */
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "tools/assets/Generators.h"
#include "tools/assets/layouts/LayoutGroups.h"

namespace assets {
namespace layout {

std::vector<LayoutFile> allLayouts() {
  std::vector<LayoutFile> all;
  // Group order is also write order, and each file is truncated on opening, so of two layouts with
  // one path the later would remain.
  for (auto* group :
       {&homeLayouts, &makingLayouts, &giftLayouts, &bubbleLayouts, &decorationLayouts, &miniGameLayouts}) {
    auto files = group();
    all.insert(all.end(), files.begin(), files.end());
  }
  return all;
}

}  // namespace layout

void writeLayouts(const std::string& root) {
  for (const layout::LayoutFile& file : layout::allLayouts()) {
    const std::filesystem::path path = std::filesystem::path(root) / file.path;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::trunc);
    out << layout::layoutDocument(file.root).dump(2) << '\n';
    if (!out) throw std::runtime_error("cannot write " + path.string());
  }
}

}  // namespace assets
