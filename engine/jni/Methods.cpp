#include "engine/jni/Methods.h"

#include <utility>

#include "engine/jni/JavaVm.h"

namespace engine::jni {
namespace {

std::optional<JavaMethod> lookUp(JNIEnv* env, LocalRef classRef, const char* name, const char* signature,
                                 bool isStatic) {
  if (!classRef) {
    env->ExceptionClear();
    return std::nullopt;
  }
  jclass javaClass = classRef.as<jclass>();
  jmethodID id = isStatic ? env->GetStaticMethodID(javaClass, name, signature)
                          : env->GetMethodID(javaClass, name, signature);
  if (!id) {
    env->ExceptionClear();
    return std::nullopt;
  }
  return JavaMethod{env, std::move(classRef), id};
}

}  // namespace

std::optional<JavaMethod> findMethod(jobject object, const char* name, const char* signature) {
  JNIEnv* env = getEnv();
  if (!env || !object) return std::nullopt;
  return lookUp(env, LocalRef(env, env->GetObjectClass(object)), name, signature, false);
}

std::optional<JavaMethod> findMethod(jclass javaClass, const char* name, const char* signature) {
  JNIEnv* env = getEnv();
  if (!env || !javaClass) return std::nullopt;
  return lookUp(env, LocalRef(env, env->NewLocalRef(javaClass)), name, signature, false);
}

std::optional<JavaMethod> findStaticMethod(const char* className, const char* name, const char* signature) {
  JNIEnv* env = getEnv();
  if (!env || !className) return std::nullopt;
  return lookUp(env, LocalRef(env, env->FindClass(className)), name, signature, true);
}

}  // namespace engine::jni
