/*
 * Java-side entry points that connect or drop the services singleton and hand the activity's env
 * to JNIHelper; they return void, so Java gets no result from init().
 */
#include "jni/utils/SystemFunctionNatives.h"

#include "engine/core/Log.h"
#include "jni/utils/JNIHelper.h"
#include "jni/utils/SystemFunctionManager.h"

void JNICALL systemFunctionNativeInit(JNIEnv* env, jobject self) {
  engine::log("ZellSystemFunction.nativeInit");
  SystemFunctionManager::getInstance()->init(env, self);
}

void JNICALL systemFunctionNativeDestroy(JNIEnv*, jobject) { SystemFunctionManager::destroy(); }

void JNICALL activityNativeInit(JNIEnv* env, jobject) {
  engine::log("void activityNativeInit(JNIEnv*, jobject)");
  JNIHelper::getInstance()->init(env);
}
