#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/network/Json.h"

namespace engine::ui {

// Reads the fields of one layout file's nodes. A field left out gives its default; a field
// of the wrong JSON type is logged as `layout <path>: <node>: ...` and gives its default.
class LayoutFields {
 public:
  explicit LayoutFields(std::string layoutPath) : path_(std::move(layoutPath)) {}

  // The node being read, for log lines (its name, or its type when unnamed).
  void setNode(const json::Value& node);

  bool has(const json::Value& node, const char* key) const;
  bool boolean(const json::Value& node, const char* key, bool fallback);
  float number(const json::Value& node, const char* key, float fallback);
  int integer(const json::Value& node, const char* key, int fallback);
  std::string text(const json::Value& node, const char* key, const std::string& fallback = "");
  // [a, b] of numbers.
  Vec2 pair(const json::Value& node, const char* key, const Vec2& fallback);
  Size size(const json::Value& node, const char* key, const Size& fallback);
  // [r, g, b], each clamped to 0…255.
  Rgb8 color(const json::Value& node, const char* key, const Rgb8& fallback);
  // One of `choices`; the index of the match, or `fallback` when absent or not a choice.
  int choice(const json::Value& node, const char* key, const std::vector<std::string>& choices, int fallback);
  // Two strings, each one of its choices.
  void choicePair(const json::Value& node, const char* key, const std::vector<std::string>& first,
                  const std::vector<std::string>& second, int& a, int& b);

  // A picture or font path that exists, or "" (logged once per path) when it does not.
  std::string picture(const json::Value& node, const char* key);
  std::string font(const json::Value& node, const char* key);

  // `layout <path>: <what>`.
  void log(const std::string& what) const;
  const std::string& path() const { return path_; }

 private:
  void wrongType(const char* key, const char* expected) const;
  std::string existingFile(const json::Value& node, const char* key, const char* kind);

  std::string path_;
  std::string node_;
  std::set<std::string> reportedMissing_;
};

}  // namespace engine::ui
