#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine::host {

// Everything the command line can set. Empty strings mean "use the default".
struct HostOptions {
  bool headless = false;
  Size frame{640, 960};
  std::string resources;
  std::string storage;
  std::string script;
  std::string shots = "shots";
  std::optional<double> seconds;
  std::optional<unsigned> seed;
  std::optional<unsigned long long> monkeyEvents;  // --monkey N
  unsigned long long monkeyStart = 0;              // --monkey-start K: events already played
  bool gl = true;                                  // false: --no-gl, the null renderer
  std::string logFile;
  bool java = true;
  bool quiet = false;
  bool physicsDebug = false;  // draw the physics outlines
  bool help = false;
};

struct ParsedCommandLine {
  std::optional<HostOptions> options;  // empty when the command line is bad
  std::string error;                   // why, naming the option
};

ParsedCommandLine parseCommandLine(const std::vector<std::string>& args);
ParsedCommandLine parseCommandLine(int argc, const char* const* argv);

std::string usageText();

// Strict number readers: the whole text must be the number.
std::optional<double> parseNumber(const std::string& text);
std::optional<long long> parseInteger(const std::string& text);
// "WxH" with positive whole sizes.
std::optional<Size> parseFrameSize(const std::string& text);

}  // namespace engine::host
