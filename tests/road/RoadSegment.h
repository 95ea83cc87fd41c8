#pragma once

#include <fstream>
#include <sstream>
#include <string>

// The text of one road segment of this folder ("03-make.script"), for C++ tests that enter a
// screen directly and then play its segment; empty when the file cannot be read.
inline std::string readRoadSegment(const std::string& fileName) {
  std::ifstream in(std::string(CANDY_ROAD_DIR) + "/" + fileName);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}
