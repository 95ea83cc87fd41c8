/*
 * Writes the dialog font, its licence, the bitmap font table and the loading animation below the
 * Resources folder. The first failed read or write throws and ends the run, leaving the files
 * written before it in place.
 */
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "tools/assets/Generators.h"
#include "tools/assets/fonts/FontFiles.h"
#include "tools/assets/fonts/LoadingAnimation.h"
#include "tools/assets/pictures/BitmapFontAtlas.h"

namespace assets {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the font's bytes unchanged.
std::string readWhole(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in)
    throw std::runtime_error("cannot read " + path.string() + " (install the package fonts-dejavu-core)");
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Missing parent folders are created first, and an existing file is replaced as a whole.
void writeWhole(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

void writeFontsAndAnimations(const std::string& root) {
  const fs::path resources(root);
  writeWhole(resources / fonts::kDialogFont, readWhole(fonts::kSystemFont));
  // The font is stored under another name, so a line naming its real origin goes before the
  // licence text.
  writeWhole(resources / fonts::kDialogFontLicence,
             fs::path(fonts::kDialogFont).filename().string() +
                 " is DejaVu Sans Bold, copied unchanged. Its licence follows.\n\n" +
                 readWhole(fonts::kSystemFontLicence));
  writeWhole(resources / kBitmapFontTable, bitmapFontLayout().table);
  writeWhole(resources / fonts::kLoadingAnimation, fonts::loadingAnimation().dump(2) + "\n");
}

}  // namespace assets
