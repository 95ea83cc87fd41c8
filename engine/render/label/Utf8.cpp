/*
 * Decodes UTF-8 strictly into code points, taking the sequence length from a lead byte and then
 * reading its continuation bytes. Each pass of the loop emits exactly one code point and consumes
 * at least one byte, so malformed input cannot stall it.
 */
#include "engine/render/label/Utf8.h"

#include <cstdint>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

std::u32string decodeUtf8(const std::string& text) {
  std::u32string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    int extra = 0;
    char32_t code = 0;
    // Lowest value that needs this length; 0xC0 0x80 decodes to 0, below 0x80, and is rejected as
    // overlong.
    char32_t smallest = 0;
    if (lead < 0x80) {
      code = lead;
    } else if ((lead & 0xE0) == 0xC0) {
      extra = 1, code = lead & 0x1F, smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
      extra = 2, code = lead & 0x0F, smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
      extra = 3, code = lead & 0x07, smallest = 0x10000;
    } else {
      out.push_back(kReplacement);
      ++i;
      continue;
    }
    size_t next = i + 1;
    bool valid = true;
    for (int k = 0; k < extra; ++k, ++next) {
      if (next >= text.size() || !isContinuation(static_cast<unsigned char>(text[next]))) {
        valid = false;
        break;
      }
      // Each byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
      code = (code << 6) | (static_cast<unsigned char>(text[next]) & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not text.
    if (valid && (code < smallest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))) valid = false;
    out.push_back(valid ? code : kReplacement);
    i = next;  // a bad byte that cut a sequence short is read again as a lead
  }
  return out;
}

}  // namespace engine
