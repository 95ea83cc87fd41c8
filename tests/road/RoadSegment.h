#pragma once

#include <fstream>
#include <sstream>
#include <string>

#include "engine/host/TestHost.h"

// The text of one road segment of this folder ("03-make.script"), for C++ tests that enter a
// screen directly and then play its segment; empty when the file cannot be read.
inline std::string readRoadSegment(const std::string& fileName) {
  std::ifstream in(std::string(CANDY_ROAD_DIR) + "/" + fileName);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// True when the running scene (or one of its direct children) is of that class, after one more
// frame so that a switch asked for in the last frame has happened.
inline bool arrivedAt(engine::test::Host& host, const std::string& className) {
  host.frames(1);
  return host.expectScene(className).outcome == engine::host::ScriptRunner::Outcome::Continue;
}
