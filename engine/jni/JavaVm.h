#pragma once

#include <jni.h>

namespace engine::jni {

// Tag of every error line this layer writes.
inline constexpr const char* kLogTag = "from jni";

// Keeps the process's Java VM (JNI_OnLoad and a host activity's set-up both end here).
// Returns the JNI version the engine needs.
jint onLoad(JavaVM* vm);
void setJavaVM(JavaVM* vm);
JavaVM* javaVM();

// The calling thread's environment, cached per thread. A thread that is not attached yet is
// attached as "NativeThread" and detached again when it ends. Null when there is no VM (logged
// once until a VM is set) or when attaching fails.
JNIEnv* getEnv();

// Detaches the calling thread if it is attached, so that destroying the VM never waits on it.
// Returns false when it stays attached (it has Java frames on its stack).
bool detachCurrentThread();

}  // namespace engine::jni
