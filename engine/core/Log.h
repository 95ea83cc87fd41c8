#pragma once

#include <functional>
#include <string>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warn = 2, Error = 3 };

// Receives every line that passes the level filter, after formatting.
// `tag` is empty for untagged lines.
using LogSink = std::function<void(LogLevel level, const std::string& tag, const std::string& text)>;

void log(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
void logAt(LogLevel level, const char* fmt, ...) __attribute__((format(printf, 2, 3)));
void logTagged(LogLevel level, const char* tag, const char* fmt, ...) __attribute__((format(printf, 3, 4)));

// Lines below this level are dropped (default Debug: everything).
void setLogLevel(LogLevel minimum);
LogLevel logLevel();

// Installs a sink that sees every line; returns the previous one. An empty sink removes it.
LogSink setLogSink(LogSink sink);

// Mirrors every line to this file (appending); an empty path closes it.
bool setLogFile(const std::string& path);

// When false, lines are not written to standard error (sinks and the file still get them).
void setLogToStderr(bool enabled);

// Prefix function for the standard-error and file copies (the host adds the game time).
using LogDecorator = std::function<std::string(LogLevel, const std::string& tag, const std::string& text)>;
void setLogDecorator(LogDecorator decorator);

const char* logLevelLetter(LogLevel level);

// printf into a std::string without a length limit.
std::string formatString(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
std::string formatStringV(const char* fmt, va_list args);

}  // namespace engine
