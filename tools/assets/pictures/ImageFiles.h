#pragma once

#include <string>

#include "tools/assets/pictures/Canvas.h"

namespace assets {

// Creates the folders above `path`.
void makeParentFolders(const std::string& path);

// Writes the surface as PNG, or as JPEG when the path ends in ".jpg" (flattened on white).
void saveImage(const Surface& surface, const std::string& path);

}  // namespace assets
