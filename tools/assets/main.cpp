// candy-assets: draws the game's Resources tree.
//
//   candy-assets [--group NAME]... [--contact-sheets DIR] [--list-pictures] [OUTPUT_DIR]
//
// With no --group every group runs. --contact-sheets writes one overview PNG per screen
// group; --list-pictures prints every picture path, one per line.
#include <cstdio>
#include <exception>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tools/assets/Generators.h"
#include "tools/assets/pictures/Catalogue.h"
#include "tools/assets/pictures/ContactSheets.h"

namespace {

using GroupWriter = std::function<void(const std::string&)>;

// The map sorts by name, so a run of every group goes fonts, layouts, particles, pictures, sounds,
// whatever the order below. The usage text repeats these names and has to change with them.
const std::map<std::string, GroupWriter>& groupWriters() {
  static const std::map<std::string, GroupWriter> writers = {
      {"pictures", assets::writePictures},
      {"layouts", assets::writeLayouts},
      {"sounds", assets::writeSounds},
      {"particles", assets::writeParticles},
      {"fonts", assets::writeFontsAndAnimations},
  };
  return writers;
}

struct Options {
  std::vector<std::string> groups;
  std::string outputDir;
  std::string contactSheetDir;
  bool listPictures = false;
};

int usage() {
  std::fprintf(stderr,
               "usage: candy-assets [--group pictures|layouts|sounds|particles|fonts]... "
               "[--contact-sheets DIR] [--list-pictures] [OUTPUT_DIR]\n");
  return 2;
}

// Reads the arguments left to right; false makes main print the usage. A trailing `--group`
// without a value matches no earlier branch and ends in the last one, as does a second output
// folder.
bool parse(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--group" && hasValue) {
      options.groups.push_back(argv[++i]);
      // Rejecting unknown names here means the at() in main finds each name it is given.
      if (!groupWriters().count(options.groups.back())) return false;
    } else if (arg == "--contact-sheets" && hasValue) {
      options.contactSheetDir = argv[++i];
    } else if (arg == "--list-pictures") {
      options.listPictures = true;
    } else if (!arg.empty() && arg[0] != '-' && options.outputDir.empty()) {
      options.outputDir = arg;
    } else {
      return false;
    }
  }
  // Some job must be asked for: `--group sounds` alone fails, because groups need an output folder
  // to write to.
  return options.listPictures || !options.outputDir.empty() || !options.contactSheetDir.empty();
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!parse(argc, argv, options)) return usage();
  try {
    if (options.listPictures) {
      for (const auto& picture : assets::pictureCatalogue()) std::printf("%s\n", picture.path.c_str());
    }
    if (!options.outputDir.empty()) {
      if (options.groups.empty()) {
        for (const auto& [name, writer] : groupWriters()) writer(options.outputDir);
      } else {
        // Groups run in command-line order, and a name given twice runs twice.
        for (const auto& name : options.groups) groupWriters().at(name)(options.outputDir);
      }
    }
    if (!options.contactSheetDir.empty()) assets::writeContactSheets(options.contactSheetDir);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "candy-assets: %s\n", error.what());
    // Exit code 1 means a step threw, while 2 is kept for bad arguments.
    return 1;
  }
  return 0;
}
