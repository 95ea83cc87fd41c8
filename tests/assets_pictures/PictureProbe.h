#pragma once

#include <string>
#include <vector>

#include "tools/assets/pictures/Catalogue.h"

namespace assets::testing {

// The catalogue, built once for the whole test program.
const std::vector<Picture>& catalogue();
// The picture with this path; fails the test and throws when there is none.
const Picture& pictureAt(const std::string& path);

// Alpha (0–1) of the pixel at (x, y) with y measured up from the bottom edge, as the game places sprites.
double alphaAt(const Surface& surface, double x, double yUp);
// Share of pixels whose alpha is above `threshold`.
double coverage(const Surface& surface, double threshold = 0.5);

}  // namespace assets::testing
