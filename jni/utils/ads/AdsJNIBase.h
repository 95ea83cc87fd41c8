#pragma once

#include <jni.h>

#include <vector>

#include "engine/jni/References.h"

// What every ad type's JNI class shares: the Java ad object, its class, and calls that are
// skipped while the object or the method is missing.
class AdsJNIBase {
 public:
  bool hasJavaObject() const { return static_cast<bool>(m_javaObject); }

 protected:
  struct MethodRow {
    const char* name;
    const char* signature;
    jmethodID* id;
  };

  // Keeps `self` and looks up each row on its own; a missing method is logged and only its
  // own call is skipped. True when everything was found. `typeName` is "BannerAds", ...
  bool setUp(JNIEnv* env, jobject self, const char* typeName, const std::vector<MethodRow>& methods);

  void callVoid(jmethodID method);
  void callVoid(jmethodID method, bool value);
  void callVoid(jmethodID method, int value);
  // False when the call cannot be made; true only when Java answers true.
  bool callBoolean(jmethodID method);

 private:
  JNIEnv* prepareCall(jmethodID method) const;

  engine::jni::GlobalRef m_javaClass;
  engine::jni::GlobalRef m_javaObject;
};
