#pragma once

#include <jni.h>

#include "engine/jni/References.h"

// Keeps the process's Java VM and hands out the calling thread's JNI environment.
class JNIHelper {
 public:
  static JNIHelper* getInstance();
  virtual ~JNIHelper();

  // Keeps the VM of `env`; logs "get JavaVM Failed!" when it cannot be had.
  virtual void init(JNIEnv* env);

  // The calling thread's environment, attaching it as "NativeThread" when needed; null before
  // init() or when attaching fails.
  static JNIEnv* getJNIEnv();

  // A global reference to `ref`, which is a local reference and is deleted.
  static engine::jni::GlobalRef makeGlobalRef(JNIEnv* env, jobject ref);
  static engine::jni::GlobalRef makeGlobalRef(jobject ref);
  static void deleteGlobalRef(engine::jni::GlobalRef& ref);

 private:
  JNIHelper() = default;

  static JavaVM* s_javaVM;
};
