#pragma once

#include <jni.h>

#include <vector>

namespace engine::jni {

// One row of a native-method table: the C++ function that a Java `native` method runs.
struct NativeMethod {
  const char* className;  // with '/' separators
  const char* name;
  const char* signature;
  void* function;
};

// Registers every row with RegisterNatives (a host with no System.loadLibrary needs this).
// A row that fails is logged and skipped; returns true when all rows were registered.
bool registerNatives(JNIEnv* env, const std::vector<NativeMethod>& table);

}  // namespace engine::jni
