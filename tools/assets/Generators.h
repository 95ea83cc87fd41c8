#pragma once

#include <string>

// The generator's groups; each writes its files below `root` (the Resources folder).
namespace assets {

void writePictures(const std::string& root);
void writeLayouts(const std::string& root);
void writeSounds(const std::string& root);
void writeParticles(const std::string& root);
// Fonts (copied from the system's DejaVu files, licence beside them) and the animation file.
void writeFontsAndAnimations(const std::string& root);

}  // namespace assets
