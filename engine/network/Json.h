#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

// The engine's JSON reading helpers over nlohmann-json. Nothing here throws: bad input is an
// error value, never an exception or a crash.
namespace engine::json {

using Value = nlohmann::json;

// Nesting deeper than this many arrays and objects is refused.
constexpr int kMaxDepth = 128;

// Parses one JSON document. On bad input returns nothing and, when `error` is given, sets it
// to "line L, column C: message" (lines and columns from 1). Integers beyond 64 bits become
// floating numbers; a key repeated in an object keeps its last value.
std::optional<Value> parse(std::string_view text, std::string* error = nullptr);

// The member `key` of an object, or null when `obj` is no object or has no such member.
const Value* find(const Value& obj, const std::string& key);

// Non-throwing look-ups: the default when `obj` is no object, the key is missing or the value is
// of another kind. An integer read accepts a floating value and truncates it toward zero
// (clamped to the type's range); a floating read accepts an integer.
bool get(const Value& obj, const std::string& key, bool defaultValue);
int get(const Value& obj, const std::string& key, int defaultValue);
int64_t get(const Value& obj, const std::string& key, int64_t defaultValue);
float get(const Value& obj, const std::string& key, float defaultValue);
double get(const Value& obj, const std::string& key, double defaultValue);
std::string get(const Value& obj, const std::string& key, const std::string& defaultValue);
std::string get(const Value& obj, const std::string& key, const char* defaultValue);

// Iteration helpers: an object's members (key → value, in key order) and an array's elements;
// empty for every other kind.
const Value::object_t& members(const Value& v);
const Value::array_t& elements(const Value& v);

// A string's content, a number's or bool's JSON text, "" for null (and for a discarded value),
// compact JSON for objects and arrays.
std::string toText(const Value& v);

// JSON text of a value (indent < 0: compact); invalid UTF-8 in strings is replaced by U+FFFD.
std::string dump(const Value& v, int indent = -1);

}  // namespace engine::json
