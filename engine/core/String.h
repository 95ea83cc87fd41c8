#pragma once

#include <string>

#include "engine/core/Object.h"

namespace engine {

// A shared, immutable text object (user objects, temporary strings handed out by helpers).
class String : public Object {
 public:
  static String* create(const std::string& text);
  static String* format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

  bool init(const std::string& text);

  const std::string& str() const { return text_; }
  const char* c_str() const { return text_.c_str(); }
  size_t length() const { return text_.size(); }
  // Leading decimal integer like atoi (0 when there is none), float like atof.
  int toInt() const;
  float toFloat() const;
  bool operator==(const String& other) const { return text_ == other.text_; }

 private:
  std::string text_;
};

}  // namespace engine
