/*
 * Binds a native ad singleton to its Java object and makes the guarded calls to it. setUp() must
 * run before any call has effect; it fills the method ids that the callers later pass back in.
 */
#include "jni/utils/ads/AdsJNIBase.h"

#include "engine/core/Log.h"
#include "engine/jni/Calls.h"
#include "engine/jni/JavaVm.h"
#include "engine/jni/Methods.h"
#include "jni/utils/JNIHelper.h"

using namespace engine;

bool AdsJNIBase::setUp(JNIEnv* env, jobject self, const char* typeName,
                       const std::vector<MethodRow>& methods) {
  JNIHelper::getInstance()->init(env);
  // Clearing the old ids and references first means a repeated set-up that fails leaves nothing
  // callable from the earlier object.
  for (const MethodRow& row : methods) *row.id = nullptr;
  m_javaObject.reset();
  m_javaClass.reset();

  // A null env or self ends in the failure branch below instead of reaching GetObjectClass.
  jni::LocalRef localClass(env, env && self ? env->GetObjectClass(self) : nullptr);
  if (!localClass) {
    logTagged(LogLevel::Error, jni::kLogTag, "initial JNI %s class Failed!", typeName);
    return false;
  }
  m_javaClass = jni::GlobalRef(env, localClass.get());
  m_javaObject = jni::GlobalRef(env, self);
  if (!m_javaObject) {
    logTagged(LogLevel::Error, jni::kLogTag, "Cache JNI jobject Java Failed!");
    return false;
  }

  // The loop goes on after a miss, so one absent method does not disable the ones listed after it.
  bool allFound = true;
  for (const MethodRow& row : methods) {
    if (std::optional<jni::JavaMethod> method =
            jni::findMethod(localClass.as<jclass>(), row.name, row.signature)) {
      *row.id = method->id;
    } else {
      logTagged(LogLevel::Error, jni::kLogTag, "JNI get Java method %s Failed!", row.name);
      allFound = false;
    }
  }
  return allFound;
}

// The shared guard: a null result here is what turns the calls below into no-ops.
JNIEnv* AdsJNIBase::prepareCall(jmethodID method) const {
  return m_javaObject && method ? JNIHelper::getJNIEnv() : nullptr;
}

void AdsJNIBase::callVoid(jmethodID method) {
  if (JNIEnv* env = prepareCall(method)) jni::callVoid(env, m_javaObject.get(), method);
}

void AdsJNIBase::callVoid(jmethodID method, bool value) {
  if (JNIEnv* env = prepareCall(method))
    jni::callVoid(env, m_javaObject.get(), method, static_cast<jboolean>(value ? JNI_TRUE : JNI_FALSE));
}

void AdsJNIBase::callVoid(jmethodID method, int value) {
  if (JNIEnv* env = prepareCall(method))
    jni::callVoid(env, m_javaObject.get(), method, static_cast<jint>(value));
}

bool AdsJNIBase::callBoolean(jmethodID method) {
  JNIEnv* env = prepareCall(method);
  // The && keeps a null env away from the Java call and makes the answer false.
  return env && jni::callBoolean(env, m_javaObject.get(), method);
}
