#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace engine {

// The settings store (main thread only): key → bool, 32-bit int, float, double or string.
//
// - The in-memory map is the truth; reads see every earlier write at once, flushed or not.
// - The file is `<folder>settings.json`, one JSON object; the folder is files().writablePath()
//   unless resetForTests() named another. It is read once, at first use.
// - A broken file (not JSON, not an object) is renamed to settings.json.broken (replacing an
//   older one), logged, and the store starts empty; unknown value kinds inside are skipped.
// - flush() writes settings.json.tmp, fsyncs it, renames it over, fsyncs the folder; false with
//   a log line on failure, the memory state kept (a later flush tries again). A flush with
//   nothing changed since the last successful one writes nothing.
// - Reading another numeric type converts (bool as 0/1, non-zero = true; floating to int
//   truncates toward zero, clamped to the int range); getString of a number or bool gives its
//   text; a numeric or bool read of a string gives the default.
// - Floats and doubles read back bit-exact after a flush and a restart. JSON has one floating
//   kind, so after a restart a float comes back as a double holding a value that converts back
//   to exactly the float written; getFloat gives the same bits as before.
class Settings {
 public:
  enum class Type { None, Bool, Int, Float, Double, String };

  static Settings& instance();

  // Drops the memory state without flushing and points the store at `folder` (settings.json
  // inside it; "" = files().writablePath() at the next use). The file is read at the next use.
  static void resetForTests(const std::string& folder);

  bool getBool(const std::string& key, bool defaultValue = false);
  int getInt(const std::string& key, int defaultValue = 0);
  float getFloat(const std::string& key, float defaultValue = 0.0f);
  double getDouble(const std::string& key, double defaultValue = 0.0);
  std::string getString(const std::string& key, const std::string& defaultValue = std::string());

  void setBool(const std::string& key, bool value);
  void setInt(const std::string& key, int value);
  void setFloat(const std::string& key, float value);
  void setDouble(const std::string& key, double value);
  void setString(const std::string& key, const std::string& value);

  bool has(const std::string& key);
  Type type(const std::string& key);
  // Removes a key; true when it was there.
  bool remove(const std::string& key);
  // Every key, sorted bytewise.
  std::vector<std::string> keys();

  bool flush();

  // settings.json's path ("" while no folder is known).
  std::string filePath() const;
  // True when a change has not been flushed yet.
  bool dirty() const { return dirty_; }

 private:
  using Value = std::variant<bool, int32_t, float, double, std::string>;

  Settings() = default;
  void ensureLoaded();
  void load();
  void put(const std::string& key, Value value);
  const Value* find(const std::string& key);

  std::map<std::string, Value> values_;
  std::string folder_;  // from resetForTests; "" = the writable path
  std::string loadedPath_;
  bool loaded_ = false;
  bool dirty_ = false;
};

}  // namespace engine
