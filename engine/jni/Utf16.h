#pragma once

#include <string>
#include <string_view>

namespace engine::jni {

// Java strings are UTF-16; the engine's text is standard UTF-8. Converting ourselves (instead of
// the JNI "modified UTF-8" calls) keeps characters beyond the BMP and embedded NULs intact.

// Bytes that form no valid sequence (malformed, truncated, overlong, encoded surrogates) become
// U+FFFD, one per byte.
std::u16string utf8ToUtf16(std::string_view text);

// Each unpaired surrogate becomes U+FFFD.
std::string utf16ToUtf8(std::u16string_view text);

}  // namespace engine::jni
