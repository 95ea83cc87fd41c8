/*
 * Stores the Java VM found through an environment, both here and in the engine, and gives out
 * environments only while the two still agree.
 */
#include "jni/utils/JNIHelper.h"

#include "engine/core/Log.h"
#include "engine/jni/JavaVm.h"

using namespace engine;

JavaVM* JNIHelper::s_javaVM = nullptr;

JNIHelper* JNIHelper::getInstance() {
  static JNIHelper instance;
  return &instance;
}

JNIHelper::~JNIHelper() { s_javaVM = nullptr; }

void JNIHelper::init(JNIEnv* env) {
  JavaVM* vm = nullptr;
  if (!env || env->GetJavaVM(&vm) != JNI_OK || !vm) {
    logTagged(LogLevel::Error, jni::kLogTag, "get JavaVM Failed!");
    return;
  }
  // A failed init returns before this point and leaves a VM kept earlier in place.
  s_javaVM = vm;
  jni::setJavaVM(vm);
}

JNIEnv* JNIHelper::getJNIEnv() {
  // The engine forgets the VM when it is destroyed; a VM kept here would then dangle.
  if (!s_javaVM || jni::javaVM() != s_javaVM) return nullptr;
  return jni::getEnv();
}

jni::GlobalRef JNIHelper::makeGlobalRef(JNIEnv* env, jobject ref) {
  // The global reference is taken while the local one still holds the object; afterwards the
  // caller must not use `ref` again.
  jni::GlobalRef global(env, ref);
  if (env && ref) env->DeleteLocalRef(ref);
  return global;
}

jni::GlobalRef JNIHelper::makeGlobalRef(jobject ref) { return makeGlobalRef(getJNIEnv(), ref); }

void JNIHelper::deleteGlobalRef(jni::GlobalRef& ref) { ref.reset(); }
