#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace engine::host {

struct LogLine {
  double time = 0;  // game time when it was written
  LogLevel level = LogLevel::Debug;
  std::string tag;
  std::string text;
};

// "[12.350] E/from jni: text", or "[12.350] D: text" for an untagged line.
std::string formatLogLine(double time, LogLevel level, const std::string& tag, const std::string& text);

// Keeps every engine log line in memory and stamps the stderr and file copies with the game
// time. Installed for its lifetime; the engine log is put back as it was when it goes.
class LogCapture {
 public:
  using Clock = std::function<double()>;

  explicit LogCapture(Clock clock);
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  // Mirrors the lines to this file too; false when it cannot be opened.
  bool writeToFile(const std::string& path);
  void setQuiet(bool quiet);
  // With false, lines are only stamped and passed on, not kept (default: kept).
  void setKeepLines(bool keep) { keepLines_ = keep; }

  const std::vector<LogLine>& lines() const { return lines_; }
  void clear() { lines_.clear(); }
  // True when some line's text contains `part`.
  bool contains(const std::string& part) const;

 private:
  Clock clock_;
  std::vector<LogLine> lines_;
  bool keepLines_ = true;
  LogSink previousSink_;
};

}  // namespace engine::host
