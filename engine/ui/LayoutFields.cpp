/*
 * Turns JSON fields into checked engine values. Each reader looks up its key, returns the fallback
 * silently when it is absent, and otherwise checks the type, reporting a mismatch through
 * wrongType() and log(). setNode() stores the label that wrongType() puts in its lines, so it has
 * to be called before the fields of a node are read. Missing files are remembered per object,
 * across nodes.
 */
#include "engine/ui/LayoutFields.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"

namespace engine::ui {
namespace {

// A JSON number that fits a float; big values would turn into infinities later.
bool finiteNumber(const json::Value& v, float& out) {
  if (!v.is_number()) return false;
  const double d = v.get<double>();
  // Checked before the narrowing cast: 1e39 is a finite double but lies above the largest float,
  // about 3.4e38, so it is refused.
  if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return false;
  out = static_cast<float>(d);
  return true;
}

}  // namespace

void LayoutFields::setNode(const json::Value& node) {
  // A node named "ok" is logged as "node ok", an unnamed one as "node of type" and its type, or
  // "?" when that is absent too.
  const std::string name = json::get(node, "name", "");
  node_ = name.empty() ? "node of type " + json::get(node, "type", "?") : "node " + name;
}

void LayoutFields::log(const std::string& what) const {
  logAt(LogLevel::Error, "layout %s: %s", path_.c_str(), what.c_str());
}

void LayoutFields::wrongType(const char* key, const char* expected) const {
  log(node_ + ": field " + key + " should be " + expected + ", using its default");
}

bool LayoutFields::has(const json::Value& node, const char* key) const {
  return json::find(node, key) != nullptr;
}

bool LayoutFields::boolean(const json::Value& node, const char* key, bool fallback) {
  const json::Value* v = json::find(node, key);
  if (!v) return fallback;
  if (!v->is_boolean()) {
    wrongType(key, "true or false");
    return fallback;
  }
  return v->get<bool>();
}

float LayoutFields::number(const json::Value& node, const char* key, float fallback) {
  const json::Value* v = json::find(node, key);
  if (!v) return fallback;
  float out = fallback;
  if (!finiteNumber(*v, out)) {
    wrongType(key, "a number");
    return fallback;
  }
  return out;
}

int LayoutFields::integer(const json::Value& node, const char* key, int fallback) {
  const json::Value* v = json::find(node, key);
  if (!v) return fallback;
  // Only the check matters here. The value is read again from the JSON below, since a float cannot
  // hold every int: 16777217 would become 16777216.
  float unused = 0.f;
  if (!finiteNumber(*v, unused)) {
    wrongType(key, "an integer");
    return fallback;
  }
  return json::get(node, key, fallback);
}

std::string LayoutFields::text(const json::Value& node, const char* key, const std::string& fallback) {
  const json::Value* v = json::find(node, key);
  if (!v) return fallback;
  if (!v->is_string()) {
    wrongType(key, "a string");
    return fallback;
  }
  return v->get<std::string>();
}

Vec2 LayoutFields::pair(const json::Value& node, const char* key, const Vec2& fallback) {
  const json::Value* v = json::find(node, key);
  if (!v) return fallback;
  float a = 0.f, b = 0.f;
  // The size is tested before the elements are indexed, and both numbers must pass, so a
  // half-valid pair gives the whole fallback.
  if (!v->is_array() || v->size() != 2 || !finiteNumber((*v)[0], a) || !finiteNumber((*v)[1], b)) {
    wrongType(key, "a pair of numbers");
    return fallback;
  }
  return Vec2(a, b);
}

Size LayoutFields::size(const json::Value& node, const char* key, const Size& fallback) {
  // An absent or malformed field comes back as the fallback, already logged if malformed. The
  // fallback then goes through the check below as well, so it needs to be at least 0 too.
  const Vec2 p = pair(node, key, Vec2(fallback.width, fallback.height));
  if (p.x < 0.f || p.y < 0.f) {
    wrongType(key, "two sizes of at least 0");
    return fallback;
  }
  return Size(p.x, p.y);
}

Rgb8 LayoutFields::color(const json::Value& node, const char* key, const Rgb8& fallback) {
  const json::Value* v = json::find(node, key);
  if (!v) return fallback;
  float channels[3] = {0.f, 0.f, 0.f};
  const bool ok = v->is_array() && v->size() == 3 && finiteNumber((*v)[0], channels[0]) &&
                  finiteNumber((*v)[1], channels[1]) && finiteNumber((*v)[2], channels[2]);
  if (!ok) {
    wrongType(key, "[r, g, b]");
    return fallback;
  }
  // Rounds first, then clamps, so the cast to a byte cannot wrap: 127.5 gives 128, -3 gives 0 and
  // 300 gives 255.
  auto channel = [](float c) { return static_cast<uint8_t>(std::clamp(std::lround(c), 0L, 255L)); };
  return Rgb8(channel(channels[0]), channel(channels[1]), channel(channels[2]));
}

int LayoutFields::choice(const json::Value& node, const char* key, const std::vector<std::string>& choices,
                         int fallback) {
  const json::Value* v = json::find(node, key);
  if (!v) return fallback;
  if (v->is_string()) {
    const auto found = std::find(choices.begin(), choices.end(), v->get<std::string>());
    // The result is a position in the list, so reordering `choices` changes what callers get:
    // "right" in {"left", "right"} is 1.
    if (found != choices.end()) return static_cast<int>(found - choices.begin());
  }
  // Reached by a value that is not a string as well as by an unknown word; the log line lists
  // every accepted word.
  std::string expected = "one of";
  for (const std::string& c : choices) expected += " \"" + c + "\"";
  wrongType(key, expected.c_str());
  return fallback;
}

void LayoutFields::choicePair(const json::Value& node, const char* key, const std::vector<std::string>& first,
                              const std::vector<std::string>& second, int& a, int& b) {
  const json::Value* v = json::find(node, key);
  if (!v) return;
  if (v->is_array() && v->size() == 2 && (*v)[0].is_string() && (*v)[1].is_string()) {
    const auto fa = std::find(first.begin(), first.end(), (*v)[0].get<std::string>());
    const auto fb = std::find(second.begin(), second.end(), (*v)[1].get<std::string>());
    // Both words must match before either output is written. Otherwise a and b keep the values the
    // caller put in them, which serve as the defaults.
    if (fa != first.end() && fb != second.end()) {
      a = static_cast<int>(fa - first.begin());
      b = static_cast<int>(fb - second.begin());
      return;
    }
  }
  wrongType(key, "a pair of edge names");
}

std::string LayoutFields::existingFile(const json::Value& node, const char* key, const char* kind) {
  const std::string path = text(node, key);
  // An empty path means no file was asked for, so it is returned without a log line.
  if (path.empty() || files().exists(path)) return path;
  // insert() reports true only for a path not yet in the set, so a picture used by ten nodes is
  // logged once.
  if (reportedMissing_.insert(path).second) log(std::string("missing ") + kind + " " + path);
  return "";
}

std::string LayoutFields::picture(const json::Value& node, const char* key) {
  return existingFile(node, key, "picture");
}

std::string LayoutFields::font(const json::Value& node, const char* key) {
  return existingFile(node, key, "font");
}

}  // namespace engine::ui
