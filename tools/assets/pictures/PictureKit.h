#pragma once

#include <string>

#include "tools/assets/pictures/Catalogue.h"
#include "tools/assets/pictures/Paint.h"
#include "tools/assets/pictures/Widgets.h"

// Shortcuts shared by the group files.
namespace assets {

// The game places sprites in y-up node coordinates; cairo draws y-down.
inline double fromBottom(double height, double y) { return height - y; }

void addTitle(Catalogue& catalogue, const std::string& path, int w, int h, const std::string& text);
void addRoundButton(Catalogue& catalogue, const std::string& path, int size, const Colour& colour, Icon icon);

// Draws `draw` (made for a w × h canvas) shrunk to fit the box at (x, y, size, size).
void drawFitted(cairo_t* cr, const DrawFunction& draw, double w, double h, double x, double y, double size);

}  // namespace assets
