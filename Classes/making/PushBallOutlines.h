#pragma once

#include <array>
#include <vector>

#include "engine/core/Geometry.h"

// The fixed walls of the pouring step, each an open chain of points relative to the centre of
// the node that carries it, with its wall thickness.
struct Outline {
  std::vector<engine::Vec2> points;
  float border;
};

constexpr int kMachineCount = 10;

// The floor under the machine, on the background picture.
extern const Outline bgLine;
// The inside of the glass, open at its neck.
extern const Outline glass;
// The bowl of each machine, open at the top, by machine index.
extern const std::array<Outline, kMachineCount> macOutlines;
// The coin slit of each machine, in the machine picture's own space.
extern const std::array<engine::Vec2, kMachineCount> slitPushPos;

// The machine's bowl, or null for an index outside 0 to 9.
const Outline* machineOutline(int machine);
