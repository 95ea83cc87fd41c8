/*
 * Hooks into the engine log twice: the sink stores lines in memory, and the decorator stamps the
 * text that is written out. Both read the same game clock, which must stay callable until the
 * destructor runs.
 */
#include "engine/host/LogCapture.h"

#include <algorithm>

namespace engine::host {

std::string formatLogLine(double time, LogLevel level, const std::string& tag, const std::string& text) {
  std::string prefix = formatString("[%.3f] %s", time, logLevelLetter(level));
  return tag.empty() ? prefix + ": " + text : prefix + "/" + tag + ": " + text;
}

// Both callbacks hold `this`, so the object has to stay at one address while installed.
LogCapture::LogCapture(Clock clock) : clock_(std::move(clock)) {
  previousSink_ = setLogSink([this](LogLevel level, const std::string& tag, const std::string& text) {
    if (keepLines_) lines_.push_back({clock_(), level, tag, text});
  });
  setLogDecorator([this](LogLevel level, const std::string& tag, const std::string& text) {
    return formatLogLine(clock_(), level, tag, text);
  });
}

// Puts back the earlier sink, but the decorator, file and stderr output go to fixed settings, not
// to what they were before.
LogCapture::~LogCapture() {
  setLogSink(std::move(previousSink_));
  setLogDecorator(nullptr);
  setLogFile("");
  setLogToStderr(true);
}

bool LogCapture::writeToFile(const std::string& path) { return setLogFile(path); }

void LogCapture::setQuiet(bool quiet) { setLogToStderr(!quiet); }

bool LogCapture::contains(const std::string& part) const {
  return std::any_of(lines_.begin(), lines_.end(),
                     [&](const LogLine& line) { return line.text.find(part) != std::string::npos; });
}

}  // namespace engine::host
