#pragma once

#include <cairo.h>

#include <utility>
#include <vector>

namespace assets {

constexpr int kMachineCount = 10;
constexpr int kMachineWidth = 300;
constexpr int kMachineHeight = 500;

// Bowl walls of machine `index` relative to the picture centre, y up, open at the top.
const std::vector<std::pair<double, double>>& machineBowlOutline(int index);
// Centre of the coin slit in the machine picture, y up from its lower-left corner.
std::pair<double, double> machineSlitPoint(int index);

enum class MachinePart {
  Body,       // base and the back of the glass bowl
  Candies,    // candies inside the bowl
  ClosedLid,  // lid on the bowl
  OpenGlobe,  // front glass with the lid swung open
  Slit,       // the coin slit (its own small picture)
};

// Machine `index` (0–9) on its 300 × 500 canvas; the bowl follows the physics outline
// relative to the canvas centre, and the coin plate lies on the slit point.
void drawMachine(cairo_t* cr, int index, MachinePart part, double w, double h);

}  // namespace assets
