/*
 * Formats printf-style messages and passes them through one emitter to standard error, a file and
 * a sink. The public logging calls differ only in the level and tag they give. Formatting comes
 * before the level test, so a dropped line still costs its formatting. The settings live in one
 * shared state, created at first use.
 */
#include "engine/core/Log.h"

#include <cstdarg>
#include <cstdio>
#include <memory>

namespace engine {
namespace {

struct LogState {
  LogLevel minimum = LogLevel::Debug;
  LogSink sink;
  LogDecorator decorator;
  // Closes the file when reset or replaced; the deleter does not run on null.
  std::unique_ptr<FILE, int (*)(FILE*)> file{nullptr, &fclose};
  bool toStderr = true;
};

LogState& state() {
  static LogState s;
  return s;
}

void emit(LogLevel level, const std::string& tag, const std::string& text) {
  LogState& s = state();
  if (level < s.minimum) return;
  std::string line;
  // The decorator builds the whole line, tag included, while the sink below still gets the bare
  // tag and text.
  if (s.decorator) {
    line = s.decorator(level, tag, text);
  } else {
    line = tag.empty() ? text : tag + ": " + text;
  }
  if (s.toStderr) {
    fwrite(line.data(), 1, line.size(), stderr);
    fputc('\n', stderr);
  }
  if (s.file) {
    fwrite(line.data(), 1, line.size(), s.file.get());
    fputc('\n', s.file.get());
    // Flushed line by line, so lines written before a crash have already left the process's
    // buffer.
    fflush(s.file.get());
  }
  if (s.sink) {
    // Copy first: a sink may replace itself.
    LogSink sink = s.sink;
    sink(level, tag, text);
  }
}

}  // namespace

std::string formatStringV(const char* fmt, va_list args) {
  va_list copy;
  va_copy(copy, args);
  // The first pass only measures. It uses up its argument list, so it works on a copy and leaves
  // args for the second pass.
  int needed = vsnprintf(nullptr, 0, fmt, copy);
  va_end(copy);
  // Negative means a formatting error and 0 an empty result; both give an empty string.
  if (needed <= 0) return std::string();
  std::string out(static_cast<size_t>(needed), '\0');
  // The extra byte is for the terminator, which lands on the string's own.
  vsnprintf(out.data(), out.size() + 1, fmt, args);
  return out;
}

std::string formatString(const char* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  std::string out = formatStringV(fmt, args);
  va_end(args);
  return out;
}

void log(const char* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  std::string text = formatStringV(fmt, args);
  va_end(args);
  emit(LogLevel::Debug, std::string(), text);
}

void logAt(LogLevel level, const char* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  std::string text = formatStringV(fmt, args);
  va_end(args);
  emit(level, std::string(), text);
}

void logTagged(LogLevel level, const char* tag, const char* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  std::string text = formatStringV(fmt, args);
  va_end(args);
  emit(level, tag ? std::string(tag) : std::string(), text);
}

void setLogLevel(LogLevel minimum) { state().minimum = minimum; }
LogLevel logLevel() { return state().minimum; }

LogSink setLogSink(LogSink sink) {
  LogSink old = std::move(state().sink);
  state().sink = std::move(sink);
  return old;
}

bool setLogFile(const std::string& path) {
  LogState& s = state();
  // The old file closes first, so a failed open leaves no log file in use.
  s.file.reset();
  if (path.empty()) return true;
  FILE* f = fopen(path.c_str(), "a");
  if (!f) return false;
  s.file.reset(f);
  return true;
}

void setLogToStderr(bool enabled) { state().toStderr = enabled; }
void setLogDecorator(LogDecorator decorator) { state().decorator = std::move(decorator); }

const char* logLevelLetter(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return "D";
    case LogLevel::Info: return "I";
    case LogLevel::Warn: return "W";
    case LogLevel::Error: return "E";
  }
  // Reached only by a value outside the enumerators.
  return "?";
}

}  // namespace engine
