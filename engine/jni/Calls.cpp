/*
 * Does the checks around a Java call: readyToCall() before it, reportPendingException() after it.
 * The text of an exception comes from calling toString() on it, which may itself fail, so
 * describe() clears any exception of its own.
 */
#include "engine/jni/Calls.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/jni/JavaVm.h"
#include "engine/jni/Strings.h"

namespace engine::jni::detail {
namespace {

// throwable.toString(), e.g. "java.lang.IllegalStateException: message".
std::string describe(JNIEnv* env, jthrowable throwable) {
  LocalRef throwableClass(env, env->GetObjectClass(throwable));
  jmethodID toString = env->GetMethodID(throwableClass.as<jclass>(), "toString", "()Ljava/lang/String;");
  // A failed lookup leaves a Java exception pending, which must not leak to the caller.
  if (!toString) {
    env->ExceptionClear();
    return "(no description)";
  }
  LocalRef text(env, env->CallObjectMethod(throwable, toString));
  if (env->ExceptionCheck()) {
    env->ExceptionClear();
    return "(no description)";
  }
  return fromJString(env, text.as<jstring>());
}

}  // namespace

bool readyToCall(JNIEnv* env, const void* target, jmethodID method) {
  if (env && target && method) return true;
  logTagged(LogLevel::Error, kLogTag, "Java call skipped: no %s",
            !env ? "JNI environment" : (!target ? "object or class" : "method id"));
  return false;
}

bool reportPendingException(JNIEnv* env) {
  if (!env->ExceptionCheck()) return false;
  LocalRef throwable(env, env->ExceptionOccurred());
  // Take the throwable first, then clear: ExceptionOccurred() gives null once cleared, and
  // describe() may not make its JNI calls while an exception is pending.
  env->ExceptionClear();
  logTagged(LogLevel::Error, kLogTag, "Java exception: %s",
            describe(env, throwable.as<jthrowable>()).c_str());
  return true;
}

}  // namespace engine::jni::detail
