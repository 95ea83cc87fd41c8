/*
 * Keeps typed key-value settings in memory and mirrors them to one JSON file. Reads and writes of
 * values first go through ensureLoaded, so the file is parsed once, on first use, and its path
 * stays fixed until resetForTests. Getters look a value up with find and convert between kinds;
 * setters go through put, which marks the store dirty only on a real change. flush writes the
 * whole map when dirty. The file does not tell float from double, so a saved float comes back as a
 * double after a reload.
 */
#include "engine/storage/Settings.h"

#include <sys/stat.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"

namespace engine {
namespace {

const char* const kTag = "settings";
const char* const kFileName = "settings.json";

template <typename T>
std::string shortestText(T value) {
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  if (result.ec != std::errc()) return std::string();
  // to_chars writes no terminator, so the end of the text comes from result.ptr.
  return std::string(buffer, result.ptr);
}

// The double written to the file for a float: the float's shortest text read as a double when
// that converts back to the very same float (it nearly always does; the file stays readable),
// else the float's exact value.
double fileValueOfFloat(float value) {
  // Non-finite values have no JSON number: the dump writes null, and load skips such a key.
  if (!std::isfinite(value)) return static_cast<double>(value);
  // For 0.1f the text is "0.1", so the file shows 0.1 where plain widening would show
  // 0.10000000149011612.
  std::string text = shortestText(value);
  double candidate = std::strtod(text.c_str(), nullptr);
  float back = static_cast<float>(candidate);
  // Comparing bits instead of using == makes sure that -0.0 keeps its sign.
  if (std::memcmp(&back, &value, sizeof value) == 0) return candidate;
  return static_cast<double>(value);
}

// Clamps before the cast, because casting an out-of-range double to int is undefined. 3.9 gives 3,
// -3.9 gives -3 and 1e12 gives 2147483647; NaN gives the fallback.
int toInt(double value, int fallback) {
  if (std::isnan(value)) return fallback;
  double t = std::trunc(value);
  if (t >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
  if (t <= static_cast<double>(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
  return static_cast<int>(t);
}

template <typename T>
bool sameBits(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

Settings* g_instance = nullptr;

}  // namespace

Settings& Settings::instance() {
  // Never destroyed: the host flushes it at exit, after other statics may be gone.
  if (!g_instance) g_instance = new Settings();
  return *g_instance;
}

// Unsaved values are dropped, not flushed. An empty folder returns to the writable path; a given
// one gets a trailing slash if it has none, because the file name is appended directly.
void Settings::resetForTests(const std::string& folder) {
  Settings& s = instance();
  s.values_.clear();
  s.folder_.clear();
  if (!folder.empty()) {
    s.folder_ = folder;
    if (s.folder_.back() != '/') s.folder_.push_back('/');
  }
  s.loadedPath_.clear();
  s.loaded_ = false;
  s.dirty_ = false;
}

std::string Settings::filePath() const {
  // Once loaded, the path chosen then stays in use even if the writable folder changes; an empty
  // one means memory only.
  if (loaded_) return loadedPath_;
  std::string folder = folder_.empty() ? files().writablePath() : folder_;
  if (folder.empty()) return std::string();
  return folder + kFileName;
}

void Settings::ensureLoaded() {
  if (!loaded_) load();
}

void Settings::load() {
  // Set before anything can fail, so the early returns below still count as loaded and a bad file
  // is reported once, not on each access.
  loaded_ = true;
  values_.clear();
  dirty_ = false;
  std::string folder = folder_.empty() ? files().writablePath() : folder_;
  if (folder.empty()) {
    loadedPath_.clear();
    logTagged(LogLevel::Warn, kTag, "no storage folder: settings are kept in memory only");
    return;
  }
  loadedPath_ = folder + kFileName;

  struct stat st;
  if (::stat(loadedPath_.c_str(), &st) != 0) {
    if (errno != ENOENT) {
      logTagged(LogLevel::Warn, kTag, "cannot read %s: %s; starting empty", loadedPath_.c_str(), std::strerror(errno));
    }
    return;  // first launch: no file yet
  }
  if (!S_ISREG(st.st_mode)) {
    logTagged(LogLevel::Warn, kTag, "%s is not a file; starting empty", loadedPath_.c_str());
    return;
  }
  std::string text;
  if (!files().readFile(loadedPath_, text)) {
    logTagged(LogLevel::Warn, kTag, "cannot read %s; starting empty", loadedPath_.c_str());
    return;
  }

  nlohmann::json document;
  try {
    // With exceptions off, a syntax error yields a discarded value, which the is_object test below
    // catches.
    document = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  } catch (const std::exception&) {
    document = nlohmann::json(nlohmann::json::value_t::discarded);
  }
  if (!document.is_object()) {
    std::string broken = loadedPath_ + ".broken";
    const char* why = document.is_discarded() ? "not JSON" : "not a JSON object";
    // Moving the file aside keeps the next flush from overwriting its content. On POSIX, rename
    // replaces an earlier .broken file.
    if (::rename(loadedPath_.c_str(), broken.c_str()) == 0) {
      logTagged(LogLevel::Warn, kTag, "%s is broken (%s): kept as %s; starting empty", loadedPath_.c_str(), why,
                broken.c_str());
    } else {
      logTagged(LogLevel::Warn, kTag, "%s is broken (%s) and cannot be kept as %s: %s; starting empty",
                loadedPath_.c_str(), why, broken.c_str(), std::strerror(errno));
    }
    return;
  }

  for (auto it = document.begin(); it != document.end(); ++it) {
    const nlohmann::json& v = it.value();
    switch (v.type()) {
      case nlohmann::json::value_t::boolean:
        values_[it.key()] = v.get<bool>();
        break;
      // The parser uses this kind for negative whole numbers and number_unsigned for the rest.
      // Values beyond 32 bits become doubles, which are exact up to 2^53.
      case nlohmann::json::value_t::number_integer: {
        int64_t n = v.get<int64_t>();
        if (n >= std::numeric_limits<int32_t>::min() && n <= std::numeric_limits<int32_t>::max()) {
          values_[it.key()] = static_cast<int32_t>(n);
        } else {
          values_[it.key()] = static_cast<double>(n);
        }
        break;
      }
      case nlohmann::json::value_t::number_unsigned: {
        uint64_t n = v.get<uint64_t>();
        // Only the upper bound matters here: 2147483647 stays an int, 2147483648 becomes a double.
        if (n <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) {
          values_[it.key()] = static_cast<int32_t>(n);
        } else {
          values_[it.key()] = static_cast<double>(n);
        }
        break;
      }
      // A decimal point or exponent selects this case, so a double saved as 1.0 does not come back
      // as an int.
      case nlohmann::json::value_t::number_float:
        values_[it.key()] = v.get<double>();
        break;
      case nlohmann::json::value_t::string:
        values_[it.key()] = v.get<std::string>();
        break;
      // Arrays, objects and null never enter values_, so the next flush that writes leaves them
      // out of the file.
      default:
        logTagged(LogLevel::Warn, kTag, "skipping key \"%s\" of unsupported kind %s", it.key().c_str(), v.type_name());
        break;
    }
  }
}

// The result points into values_, so use it before anything changes the settings.
const Settings::Value* Settings::find(const std::string& key) {
  ensureLoaded();
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : &it->second;
}

void Settings::put(const std::string& key, Value value) {
  ensureLoaded();
  auto it = values_.find(key);
  // A new kind under the same key counts as a change, as when the int 1 replaces true. Matching
  // indexes also mean that std::get below cannot throw.
  if (it != values_.end() && it->second.index() == value.index()) {
    bool same = std::visit(
        [&](const auto& old) {
          using T = std::decay_t<decltype(old)>;
          const T& now = std::get<T>(value);
          // By bits, storing the same NaN again is no change, while going from 0.0 to -0.0 is one;
          // == would say the opposite in both cases.
          if constexpr (std::is_floating_point_v<T>) {
            return sameBits(old, now);
          } else {
            return old == now;
          }
        },
        it->second);
    if (same) return;
  }
  values_[key] = std::move(value);
  dirty_ = true;
}

// Any non-zero number is true, NaN included. Strings are not parsed: a stored "true" gives the
// default.
bool Settings::getBool(const std::string& key, bool defaultValue) {
  const Value* v = find(key);
  if (!v) return defaultValue;
  if (auto b = std::get_if<bool>(v)) return *b;
  if (auto i = std::get_if<int32_t>(v)) return *i != 0;
  if (auto f = std::get_if<float>(v)) return *f != 0.0f;
  if (auto d = std::get_if<double>(v)) return *d != 0.0;
  return defaultValue;
}

int Settings::getInt(const std::string& key, int defaultValue) {
  const Value* v = find(key);
  if (!v) return defaultValue;
  if (auto b = std::get_if<bool>(v)) return *b ? 1 : 0;
  if (auto i = std::get_if<int32_t>(v)) return *i;
  // toInt drops the fraction and clamps, so a stored 2.7 reads as 2; NaN gives the default.
  if (auto f = std::get_if<float>(v)) return toInt(*f, defaultValue);
  if (auto d = std::get_if<double>(v)) return toInt(*d, defaultValue);
  return defaultValue;
}

float Settings::getFloat(const std::string& key, float defaultValue) {
  const Value* v = find(key);
  if (!v) return defaultValue;
  if (auto b = std::get_if<bool>(v)) return *b ? 1.0f : 0.0f;
  // Whole numbers above 2^24 may round: 16777217 reads as 16777216.
  if (auto i = std::get_if<int32_t>(v)) return static_cast<float>(*i);
  if (auto f = std::get_if<float>(v)) return *f;
  if (auto d = std::get_if<double>(v)) return static_cast<float>(*d);
  return defaultValue;
}

double Settings::getDouble(const std::string& key, double defaultValue) {
  const Value* v = find(key);
  if (!v) return defaultValue;
  if (auto b = std::get_if<bool>(v)) return *b ? 1.0 : 0.0;
  if (auto i = std::get_if<int32_t>(v)) return static_cast<double>(*i);
  // Widening is exact, so 0.1f reads as 0.10000000149011612 here, but as 0.1 once it has been
  // saved and loaded again.
  if (auto f = std::get_if<float>(v)) return static_cast<double>(*f);
  if (auto d = std::get_if<double>(v)) return *d;
  return defaultValue;
}

std::string Settings::getString(const std::string& key, const std::string& defaultValue) {
  const Value* v = find(key);
  if (!v) return defaultValue;
  // Unlike the number getters, which give the default for a string, this one turns the other kinds
  // into text: true gives "true" and 0.5 gives "0.5".
  if (auto s = std::get_if<std::string>(v)) return *s;
  if (auto b = std::get_if<bool>(v)) return *b ? "true" : "false";
  if (auto i = std::get_if<int32_t>(v)) return std::to_string(*i);
  if (auto f = std::get_if<float>(v)) return shortestText(*f);
  if (auto d = std::get_if<double>(v)) return shortestText(*d);
  return defaultValue;
}

void Settings::setBool(const std::string& key, bool value) { put(key, Value(value)); }
void Settings::setInt(const std::string& key, int value) { put(key, Value(static_cast<int32_t>(value))); }
void Settings::setFloat(const std::string& key, float value) { put(key, Value(value)); }
void Settings::setDouble(const std::string& key, double value) { put(key, Value(value)); }
void Settings::setString(const std::string& key, const std::string& value) { put(key, Value(value)); }

bool Settings::has(const std::string& key) { return find(key) != nullptr; }

Settings::Type Settings::type(const std::string& key) {
  const Value* v = find(key);
  if (!v) return Type::None;
  // The case numbers are positions in the Value variant and must follow any reordering of its
  // alternatives.
  switch (v->index()) {
    case 0: return Type::Bool;
    case 1: return Type::Int;
    case 2: return Type::Float;
    case 3: return Type::Double;
    default: return Type::String;
  }
}

bool Settings::remove(const std::string& key) {
  ensureLoaded();
  // Removing a missing key leaves the store clean, so it causes no write.
  if (values_.erase(key) == 0) return false;
  dirty_ = true;
  return true;
}

std::vector<std::string> Settings::keys() {
  ensureLoaded();
  std::vector<std::string> out;
  out.reserve(values_.size());
  for (const auto& entry : values_) out.push_back(entry.first);
  return out;
}

bool Settings::flush() {
  ensureLoaded();
  // Nothing changed since the last load or successful flush, so the disk is not touched.
  if (!dirty_) return true;
  if (loadedPath_.empty()) {
    logTagged(LogLevel::Warn, kTag, "cannot flush: no storage folder");
    return false;
  }
  std::string text;
  try {
    nlohmann::json document = nlohmann::json::object();
    for (const auto& [key, value] : values_) {
      nlohmann::json& slot = document[key];
      std::visit(
          [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            // Assigning the float directly would widen it and put its long digits in the file.
            if constexpr (std::is_same_v<T, float>) {
              slot = fileValueOfFloat(v);
            } else {
              slot = v;
            }
          },
          value);
    }
    // The replace handler writes U+FFFD for invalid UTF-8; the strict default would throw, and one
    // bad string would block the whole save.
    text = document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
    text.push_back('\n');
  } catch (const std::exception& e) {
    logTagged(LogLevel::Error, kTag, "cannot flush %s: %s", loadedPath_.c_str(), e.what());
    return false;
  }
  if (!files().writeText(text, loadedPath_, FileUtils::Sync::Durable)) {
    logTagged(LogLevel::Error, kTag, "cannot flush %s; the values stay in memory", loadedPath_.c_str());
    return false;
  }
  // Cleared only after the write succeeded, so a failed flush is tried again by the next call.
  dirty_ = false;
  return true;
}

}  // namespace engine
