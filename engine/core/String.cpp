/*
 * Builds text objects through createObject, from a ready string or from printf-style arguments
 * expanded by formatStringV, and reads numbers out of the held text with atoi and atof.
 */
#include "engine/core/String.h"

#include <cstdarg>
#include <cstdlib>

#include "engine/core/Log.h"

namespace engine {

String* String::create(const std::string& text) { return createObject<String>(text); }

String* String::format(const char* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  std::string text = formatStringV(fmt, args);
  va_end(args);
  return create(text);
}

bool String::init(const std::string& text) {
  text_ = text;
  return true;
}

int String::toInt() const { return std::atoi(text_.c_str()); }
float String::toFloat() const { return static_cast<float>(std::atof(text_.c_str())); }

}  // namespace engine
