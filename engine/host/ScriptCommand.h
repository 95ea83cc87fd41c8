#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/host/NodeQuery.h"

namespace engine::host {

enum class CommandKind {
  Wait,
  Frames,
  Tap,
  Down,
  Move,
  Up,
  Cancel,
  Drag,
  KeyBack,
  Tilt,
  Background,
  Foreground,
  Shot,
  Tree,
  Scene,
  ExpectScene,
  ExpectNode,
  ExpectSetting,
  ExpectFile,
  ExpectSound,
  Find,
  TapNode,
  DragNode,
  Rub,
  Memory,
  Quit,
};

enum class Visibility { Any, Visible, Hidden };

// One script line, read and checked. Which fields are used depends on the kind.
struct Command {
  CommandKind kind = CommandKind::Quit;
  std::vector<double> numbers;     // coordinates, seconds, counts, tilt
  std::optional<long long> steps;  // drag STEPS
  std::string text;                // class, key, pattern, sound, shot name
  std::string value;               // expect setting VALUE
  NodeRef node;
  Visibility visibility = Visibility::Any;
  int lineNumber = 0;
  std::string source;  // the line as written
};

struct ParsedLine {
  std::optional<Command> command;  // empty for blank and comment lines, or on error
  std::string error;               // set when the line cannot be read
};

// The most frames one command may ask for (about 190 days of game time).
inline constexpr double kMaxCommandFrames = 1e9;

ParsedLine parseScriptLine(const std::string& line, int lineNumber);

struct ParsedScript {
  std::vector<Command> commands;
  std::string error;  // "line N: <line>: why" for the first bad line
};
ParsedScript parseScript(const std::string& text);

}  // namespace engine::host
