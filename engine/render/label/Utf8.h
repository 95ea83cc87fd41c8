#pragma once

#include <string>

namespace engine {

// Code points of UTF-8 text; a malformed sequence becomes U+FFFD and decoding goes on.
std::u32string decodeUtf8(const std::string& text);

}  // namespace engine
