#pragma once

#include <jni.h>

#include <optional>

#include "engine/jni/References.h"

namespace engine::jni {

// A method found on a class, with the env of the thread that looked it up.
struct JavaMethod {
  JNIEnv* env = nullptr;
  LocalRef classRef;
  jmethodID id = nullptr;

  jclass javaClass() const { return classRef.as<jclass>(); }
};

// An instance method of `object`'s class, or of `javaClass`. A missing method (or a null object)
// gives nullopt without logging and leaves no Java exception pending: the caller words the error.
std::optional<JavaMethod> findMethod(jobject object, const char* name, const char* signature);
std::optional<JavaMethod> findMethod(jclass javaClass, const char* name, const char* signature);

// A static method of the class named with '/' separators ("pkg/Outer$Inner"); same failure rules.
std::optional<JavaMethod> findStaticMethod(const char* className, const char* name, const char* signature);

}  // namespace engine::jni
