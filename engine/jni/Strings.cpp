#include "engine/jni/Strings.h"

#include <limits>

#include "engine/core/Log.h"
#include "engine/jni/JavaVm.h"
#include "engine/jni/Utf16.h"

namespace engine::jni {

// Through UTF-16 rather than NewStringUTF/GetStringUTFChars: those speak "modified UTF-8",
// which mangles characters beyond the BMP (emoji) and embedded NULs.

LocalRef toJString(const std::string& text) { return toJString(getEnv(), text); }

LocalRef toJString(JNIEnv* env, const std::string& text) {
  if (!env) return LocalRef();
  const std::u16string units = utf8ToUtf16(text);
  if (units.size() > static_cast<size_t>(std::numeric_limits<jsize>::max())) {
    logTagged(LogLevel::Error, kLogTag, "text of %zu bytes is too long for a Java string", text.size());
    return LocalRef();
  }
  jstring result =
      env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
  if (!result) {
    env->ExceptionClear();
    logTagged(LogLevel::Error, kLogTag, "NewString failed for a text of %zu bytes", text.size());
    return LocalRef();
  }
  return LocalRef(env, result);
}

std::string fromJString(jstring text) { return text ? fromJString(getEnv(), text) : std::string(); }

std::string fromJString(JNIEnv* env, jstring text) {
  if (!env || !text) return std::string();
  const jsize length = env->GetStringLength(text);
  std::u16string units(static_cast<size_t>(length), u'\0');
  env->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(units.data()));
  return utf16ToUtf8(units);
}

}  // namespace engine::jni
