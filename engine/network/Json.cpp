#include "engine/network/Json.h"

#include <cmath>
#include <exception>
#include <limits>

namespace engine::json {
namespace {

std::string positionText(std::string_view text, size_t offset) {
  size_t line = 1;
  size_t lineStart = 0;
  for (size_t i = 0; i < offset && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
      lineStart = i + 1;
    }
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(offset - lineStart + 1);
}

// Byte offset of the first '[' or '{' (outside strings) that opens level kMaxDepth + 1.
size_t tooDeepOffset(std::string_view text) {
  int depth = 0;
  bool inString = false;
  bool escaped = false;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (inString) {
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        inString = false;
      }
      continue;
    }
    if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > kMaxDepth) return i;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return text.size();
}

// Validates without building a document: records the first syntax error and stops at the
// first level past the limit.
class Checker : public nlohmann::json_sax<Value> {
 public:
  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override { return enter(); }
  bool key(string_t&) override { return true; }
  bool end_object() override { return leave(); }
  bool start_array(std::size_t) override { return enter(); }
  bool end_array() override { return leave(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& ex) override {
    failed = true;
    std::string what = ex.what();
    const std::string marker = "parse error at ";
    size_t at = what.find(marker);
    if (at != std::string::npos) {
      message = what.substr(at + marker.size());
    } else {
      message = what;
    }
    return false;
  }

  bool failed = false;
  bool tooDeep = false;
  std::string message;

 private:
  bool enter() {
    if (++depth_ > kMaxDepth) {
      tooDeep = true;
      return false;
    }
    return true;
  }
  bool leave() {
    --depth_;
    return true;
  }
  int depth_ = 0;
};

template <typename Int>
Int clampedTrunc(double value, Int fallback) {
  if (std::isnan(value)) return fallback;
  double t = std::trunc(value);
  // The limits as doubles: max rounds up for 64 bits, so ">=" is the overflow test.
  if (t >= static_cast<double>(std::numeric_limits<Int>::max())) return std::numeric_limits<Int>::max();
  if (t <= static_cast<double>(std::numeric_limits<Int>::min())) return std::numeric_limits<Int>::min();
  return static_cast<Int>(t);
}

template <typename Int>
Int integerOf(const Value& v, Int fallback) {
  switch (v.type()) {
    case Value::value_t::number_integer: {
      int64_t n = v.get<int64_t>();
      if (n > static_cast<int64_t>(std::numeric_limits<Int>::max())) return std::numeric_limits<Int>::max();
      if (n < static_cast<int64_t>(std::numeric_limits<Int>::min())) return std::numeric_limits<Int>::min();
      return static_cast<Int>(n);
    }
    case Value::value_t::number_unsigned: {
      uint64_t n = v.get<uint64_t>();
      if (n > static_cast<uint64_t>(std::numeric_limits<Int>::max())) return std::numeric_limits<Int>::max();
      return static_cast<Int>(n);
    }
    case Value::value_t::number_float:
      return clampedTrunc<Int>(v.get<double>(), fallback);
    default:
      return fallback;
  }
}

}  // namespace

std::optional<Value> parse(std::string_view text, std::string* error) {
  try {
    Checker checker;
    bool ok = Value::sax_parse(text.begin(), text.end(), &checker, nlohmann::json::input_format_t::json, true);
    if (!ok || checker.failed || checker.tooDeep) {
      if (error) {
        if (checker.tooDeep && !checker.failed) {
          *error = positionText(text, tooDeepOffset(text)) + ": nesting deeper than " + std::to_string(kMaxDepth) +
                   " levels";
        } else {
          *error = checker.message.empty() ? "line 1, column 1: invalid JSON" : checker.message;
        }
      }
      return std::nullopt;
    }
    Value document = Value::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (document.is_discarded()) {
      if (error) *error = "line 1, column 1: invalid JSON";
      return std::nullopt;
    }
    return document;
  } catch (const std::exception& e) {
    if (error) *error = std::string("line 1, column 1: ") + e.what();
    return std::nullopt;
  }
}

const Value* find(const Value& obj, const std::string& key) {
  if (!obj.is_object()) return nullptr;
  auto it = obj.find(key);
  return it == obj.end() ? nullptr : &*it;
}

bool get(const Value& obj, const std::string& key, bool defaultValue) {
  const Value* v = find(obj, key);
  return v && v->is_boolean() ? v->get<bool>() : defaultValue;
}

int get(const Value& obj, const std::string& key, int defaultValue) {
  const Value* v = find(obj, key);
  return v ? integerOf<int>(*v, defaultValue) : defaultValue;
}

int64_t get(const Value& obj, const std::string& key, int64_t defaultValue) {
  const Value* v = find(obj, key);
  return v ? integerOf<int64_t>(*v, defaultValue) : defaultValue;
}

float get(const Value& obj, const std::string& key, float defaultValue) {
  const Value* v = find(obj, key);
  return v && v->is_number() ? static_cast<float>(v->get<double>()) : defaultValue;
}

double get(const Value& obj, const std::string& key, double defaultValue) {
  const Value* v = find(obj, key);
  return v && v->is_number() ? v->get<double>() : defaultValue;
}

std::string get(const Value& obj, const std::string& key, const std::string& defaultValue) {
  const Value* v = find(obj, key);
  return v && v->is_string() ? v->get<std::string>() : defaultValue;
}

std::string get(const Value& obj, const std::string& key, const char* defaultValue) {
  return get(obj, key, std::string(defaultValue ? defaultValue : ""));
}

const Value::object_t& members(const Value& v) {
  static const Value::object_t empty;
  const Value::object_t* object = v.get_ptr<const Value::object_t*>();
  return object ? *object : empty;
}

const Value::array_t& elements(const Value& v) {
  static const Value::array_t empty;
  const Value::array_t* array = v.get_ptr<const Value::array_t*>();
  return array ? *array : empty;
}

std::string dump(const Value& v, int indent) {
  try {
    return v.dump(indent, ' ', false, Value::error_handler_t::replace);
  } catch (const std::exception&) {
    return std::string();
  }
}

std::string toText(const Value& v) {
  switch (v.type()) {
    case Value::value_t::string:
      return v.get<std::string>();
    case Value::value_t::null:
    case Value::value_t::discarded:
      return std::string();
    default:
      return dump(v);
  }
}

}  // namespace engine::json
