#pragma once

#include <string>
#include <vector>

#include "engine/host/ScriptCommand.h"

namespace engine::host {

class HeadlessHost;

// Exit statuses of a scripted run.
enum ExitStatus : int { kExitOk = 0, kExitExpectFailed = 1, kExitBadInput = 2 };

// Plays script commands on a headless host. Each command takes the frames the script format
// states; an expect takes none.
class ScriptRunner {
 public:
  enum class Outcome { Continue, Failed, BadLine, Quit };
  struct Result {
    Outcome outcome = Outcome::Continue;
    std::string message;  // what was found, for a failure
    explicit operator bool() const { return outcome == Outcome::Continue || outcome == Outcome::Quit; }
  };

  // Shots go to `shotsFolder`/NAME.png.
  ScriptRunner(HeadlessHost& host, std::string shotsFolder);

  Result run(const Command& command);
  // Parses and runs one line; a line that cannot be read fails with the reason.
  Result runLine(const std::string& line, int lineNumber = 0);
  // Runs every command until the end, a quit, a failure or the end of the run; logs a
  // failure with its line number. Returns the exit status.
  int runAll(const std::vector<Command>& commands);
  // True once runAll met a `quit`.
  bool quitRequested() const { return quitRequested_; }

  // Everything the sound engine recorded since the last `expect sound`.
  const std::string& shotsFolder() const { return shotsFolder_; }

 private:
  void tap(const Vec2& at);
  void drag(const Vec2& from, const Vec2& to, double seconds, long long steps);
  void rub(const Vec2& at, const Vec2& delta, long long moves);
  Result shot(const std::string& name);
  Result expectScene(const std::string& wanted) const;
  Result expectNode(const NodeRef& ref, Visibility visibility) const;
  Result expectSetting(const std::string& key, const std::string& value) const;
  Result expectFile(const std::string& pattern) const;
  Result expectSound(const std::string& name);
  Result nodeCentre(const NodeRef& ref, Vec2& design) const;
  void logFind(const NodeRef& ref) const;

  HeadlessHost& host_;
  std::string shotsFolder_;
  // Where the last `expect sound` stopped, in the records of that generation.
  size_t soundCursor_ = 0;
  unsigned soundGeneration_ = 0;
  bool quitRequested_ = false;
};

}  // namespace engine::host
