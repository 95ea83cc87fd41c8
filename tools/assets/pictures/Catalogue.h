#pragma once

#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

#include "tools/assets/pictures/Canvas.h"

namespace assets {

// Draws a picture onto a cleared, transparent canvas of the picture's size.
using DrawFunction = std::function<void(cairo_t* cr, double width, double height)>;

struct Picture {
  std::string path;   // relative to Resources/
  std::string sheet;  // contact sheet (screen group) it belongs to
  int width = 0;
  int height = 0;
  DrawFunction draw;
};

// Collects pictures group by group; each group file adds its own.
class Catalogue {
 public:
  void beginSheet(std::string sheet) { sheet_ = std::move(sheet); }
  void add(std::string path, int width, int height, DrawFunction draw);
  std::vector<Picture> release() { return std::move(pictures_); }

 private:
  std::string sheet_ = "misc";
  std::vector<Picture> pictures_;
};

// Every picture of the game, in a fixed order.
std::vector<Picture> pictureCatalogue();

Surface renderPicture(const Picture& picture);

// Renders and writes the pictures below `root`, spread over the machine's cores.
void writePictureFiles(const std::vector<Picture>& pictures, const std::string& root);

}  // namespace assets
