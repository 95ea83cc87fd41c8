#pragma once

#include <jni.h>

// Native entries of the Java services class (ZellSystemFunction) and of the host activity.
void JNICALL systemFunctionNativeInit(JNIEnv* env, jobject self);
void JNICALL systemFunctionNativeDestroy(JNIEnv* env, jobject self);
void JNICALL activityNativeInit(JNIEnv* env, jobject self);
