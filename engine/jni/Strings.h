#pragma once

#include <jni.h>

#include <string>

#include "engine/jni/References.h"

namespace engine::jni {

// UTF-8 text to a new Java string (null LocalRef when there is no env). Any Unicode text
// survives, including characters beyond the BMP; invalid UTF-8 bytes become U+FFFD.
LocalRef toJString(const std::string& text);
LocalRef toJString(JNIEnv* env, const std::string& text);

// A Java string as UTF-8; null gives "".
std::string fromJString(jstring text);
std::string fromJString(JNIEnv* env, jstring text);

}  // namespace engine::jni
