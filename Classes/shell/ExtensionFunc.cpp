/*
 * Asks a Java class over JNI for the more-games address and returns an empty string if the method
 * is not found.
 */
#include "shell/ExtensionFunc.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/jni/Jni.h"

std::string ExtensionFunc::getMoregameUrl() { return getMoregameUrlFrom(kHelperClass); }

std::string ExtensionFunc::getMoregameUrlFrom(const char* className) {
  std::optional<engine::jni::JavaMethod> method =
      engine::jni::findStaticMethod(className, "getMoreGameUrl", "()Ljava/lang/String;");
  if (!method) return "";
  engine::jni::LocalRef text = engine::jni::callStaticObject(*method);
  // The Java text is copied into a std::string while the local reference still holds it.
  const std::string url = engine::jni::fromJString(text.as<jstring>());
  engine::log("%s", url.c_str());
  return url;
}
