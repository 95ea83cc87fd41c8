/*
 * Scans a monkey log line by line to find how the launch ended and which event it logged last; in
 * both functions a later match replaces an earlier one.
 */
#include "tools/monkey/MonkeyLog.h"

#include <regex>
#include <sstream>

namespace monkey {

// Logs run to millions of lines: only the few lines that can match meet a regular expression.
LaunchEnd readLaunchEnd(const std::string& logText) {
  static const std::regex endLine(
      ".*monkey: (played events [0-9]+ to|the game ended after event|the time limit ended the run after "
      "event) "
      "([0-9]+) of [0-9]+ \\(game time ([0-9.]+) s\\)");
  LaunchEnd end;
  std::istringstream lines(logText);
  std::string line;
  std::smatch found;
  while (std::getline(lines, line)) {
    if (line.find("monkey: ") == std::string::npos || !std::regex_match(line, found, endLine)) continue;
    const std::string how = found[1].str();
    // One letter tells the three endings apart: "played" starts with p, and after "the " comes the
    // g of "game" or the t of "time".
    end.kind = how[0] == 'p'   ? LaunchEnd::Kind::Played
               : how[4] == 'g' ? LaunchEnd::Kind::GameEnded
                               : LaunchEnd::Kind::TimeLimit;
    end.lastEvent = std::stoull(found[2].str());
    end.gameTime = std::stod(found[3].str());
  }
  return end;
}

std::string lastEventLine(const std::string& logText) {
  std::istringstream lines(logText);
  std::string line, last;
  while (std::getline(lines, line)) {
    const size_t at = line.find("monkey ");
    // "monkey " is seven characters long, so at + 7 is the character after it; requiring a digit
    // there passes over other lines holding that word.
    if (at != std::string::npos && at + 7 < line.size() &&
        std::isdigit(static_cast<unsigned char>(line[at + 7])))
      last = line.substr(at);
  }
  return last;
}

}  // namespace monkey
