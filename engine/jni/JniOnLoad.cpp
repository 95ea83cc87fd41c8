// Kept alone in its file: a library that defines its own JNI_OnLoad simply never pulls this one in.
#include <jni.h>

#include "engine/jni/JavaVm.h"

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
  return engine::jni::onLoad(vm);
}
