#include "engine/jni/Natives.h"

#include "engine/core/Log.h"
#include "engine/jni/JavaVm.h"
#include "engine/jni/References.h"

namespace engine::jni {
namespace {

bool registerOne(JNIEnv* env, const NativeMethod& row) {
  LocalRef javaClass(env, env->FindClass(row.className));
  if (!javaClass) {
    env->ExceptionClear();
    logTagged(LogLevel::Error, kLogTag, "RegisterNatives: class %s not found", row.className);
    return false;
  }
  const JNINativeMethod method{const_cast<char*>(row.name), const_cast<char*>(row.signature), row.function};
  if (env->RegisterNatives(javaClass.as<jclass>(), &method, 1) != JNI_OK) {
    env->ExceptionClear();
    logTagged(LogLevel::Error, kLogTag, "RegisterNatives failed for %s.%s%s", row.className, row.name,
              row.signature);
    return false;
  }
  return true;
}

}  // namespace

bool registerNatives(JNIEnv* env, const std::vector<NativeMethod>& table) {
  if (!env) {
    logTagged(LogLevel::Error, kLogTag, "RegisterNatives: no JNI environment");
    return false;
  }
  bool allRegistered = true;
  for (const NativeMethod& row : table) allRegistered = registerOne(env, row) && allRegistered;
  return allRegistered;
}

}  // namespace engine::jni
