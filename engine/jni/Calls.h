/*
 * Wraps the JNI Call...Method functions so that each goes through the same steps: check the
 * inputs, run the call, then log and clear any Java exception. The typed wrappers put the JNI call
 * in a lambda and hand it to guarded(), guardedVoid() or guardedObject(), which decide whether it
 * runs and what comes back. The overloads that take a JavaMethod only unpack it and forward to the
 * versions with an explicit env. A caller cannot tell a default caused by a failure from the same
 * value returned by Java.
 */
#pragma once

#include <jni.h>

#include <type_traits>

#include "engine/jni/Methods.h"
#include "engine/jni/References.h"

namespace engine::jni {

// Every call checks for a Java exception afterwards: one is logged (Error, "from jni"), cleared,
// and the call returns its default (false, 0, 0.0f, null). A null env, target or method id is
// logged and gives the default too. Arguments are JNI values (jint, float, jobject, ...) or
// LocalRef/GlobalRef, which pass their reference.

namespace detail {

bool readyToCall(JNIEnv* env, const void* target, jmethodID method);
// Logs and clears a pending Java exception; true when there was one.
bool reportPendingException(JNIEnv* env);

// Pointers count as scalars, so jobject and jstring pass unchanged, while a class type such as
// std::string fails to compile instead of entering a variadic call. Values are not checked against
// the Java signature: a Java long parameter needs a jlong, since a plain int is not widened. A
// float is promoted to double by the variadic call, which is what JNI expects there.
template <typename T, typename = std::enable_if_t<std::is_scalar_v<T>>>
T passArg(T value) {
  return value;
}
// Only the raw reference is passed; the wrapper keeps it and has to stay alive for the length of
// the call.
inline jobject passArg(const LocalRef& ref) { return ref.get(); }
inline jobject passArg(const GlobalRef& ref) { return ref.get(); }

// R is taken from the fallback, so the fallback's type decides the return type. If Java throws,
// the value from call() has no meaning: a callInt() whose method throws yields jint 0, whatever
// CallIntMethod gave back.
template <typename R, typename Call>
R guarded(JNIEnv* env, const void* target, jmethodID method, R fallback, Call call) {
  if (!readyToCall(env, target, method)) return fallback;
  R result = call();
  return reportPendingException(env) ? fallback : result;
}

template <typename Call>
void guardedVoid(JNIEnv* env, const void* target, jmethodID method, Call call) {
  if (!readyToCall(env, target, method)) return;
  call();
  reportPendingException(env);
}

// Apart from guarded() because a returned object is a local reference that needs an owner. The
// result is wrapped before the exception check, and a pending exception replaces it with an empty
// LocalRef.
template <typename Call>
LocalRef guardedObject(JNIEnv* env, const void* target, jmethodID method, Call call) {
  if (!readyToCall(env, target, method)) return LocalRef();
  LocalRef result(env, call());
  if (reportPendingException(env)) return LocalRef();
  return result;
}

}  // namespace detail

// Instance calls.

template <typename... Args>
void callVoid(JNIEnv* env, jobject object, jmethodID method, const Args&... args) {
  // The lambda captures by reference, which holds because guardedVoid() runs it before returning
  // and does not store it.
  detail::guardedVoid(env, object, method,
                      [&] { env->CallVoidMethod(object, method, detail::passArg(args)...); });
}

// True only when Java returns exactly true.
template <typename... Args>
bool callBoolean(JNIEnv* env, jobject object, jmethodID method, const Args&... args) {
  return detail::guarded(env, object, method, false, [&] {
    // Comparing inside the lambda turns the jboolean into a bool, so the result type matches the
    // fallback false.
    return env->CallBooleanMethod(object, method, detail::passArg(args)...) == JNI_TRUE;
  });
}

template <typename... Args>
jint callInt(JNIEnv* env, jobject object, jmethodID method, const Args&... args) {
  return detail::guarded(env, object, method, jint{0},
                         [&] { return env->CallIntMethod(object, method, detail::passArg(args)...); });
}

template <typename... Args>
float callFloat(JNIEnv* env, jobject object, jmethodID method, const Args&... args) {
  return detail::guarded(env, object, method, 0.0f,
                         [&] { return env->CallFloatMethod(object, method, detail::passArg(args)...); });
}

template <typename... Args>
LocalRef callObject(JNIEnv* env, jobject object, jmethodID method, const Args&... args) {
  // An empty LocalRef can mean a skipped call, a Java exception or a null returned by the method;
  // only the first two write a log line.
  return detail::guardedObject(
      env, object, method, [&] { return env->CallObjectMethod(object, method, detail::passArg(args)...); });
}

// Static calls.

template <typename... Args>
void callStaticVoid(JNIEnv* env, jclass javaClass, jmethodID method, const Args&... args) {
  // For static calls the class is the target that readyToCall() checks, so a null class is logged
  // and skipped like a null object.
  detail::guardedVoid(env, javaClass, method,
                      [&] { env->CallStaticVoidMethod(javaClass, method, detail::passArg(args)...); });
}

template <typename... Args>
bool callStaticBoolean(JNIEnv* env, jclass javaClass, jmethodID method, const Args&... args) {
  return detail::guarded(env, javaClass, method, false, [&] {
    return env->CallStaticBooleanMethod(javaClass, method, detail::passArg(args)...) == JNI_TRUE;
  });
}

template <typename... Args>
jint callStaticInt(JNIEnv* env, jclass javaClass, jmethodID method, const Args&... args) {
  return detail::guarded(env, javaClass, method, jint{0}, [&] {
    return env->CallStaticIntMethod(javaClass, method, detail::passArg(args)...);
  });
}

template <typename... Args>
float callStaticFloat(JNIEnv* env, jclass javaClass, jmethodID method, const Args&... args) {
  return detail::guarded(env, javaClass, method, 0.0f, [&] {
    return env->CallStaticFloatMethod(javaClass, method, detail::passArg(args)...);
  });
}

template <typename... Args>
LocalRef callStaticObject(JNIEnv* env, jclass javaClass, jmethodID method, const Args&... args) {
  return detail::guardedObject(env, javaClass, method, [&] {
    return env->CallStaticObjectMethod(javaClass, method, detail::passArg(args)...);
  });
}

// The same through a method found with findMethod / findStaticMethod.

template <typename... Args>
void callVoid(const JavaMethod& method, jobject object, const Args&... args) {
  // Overloads are told apart by the first argument, JavaMethod or JNIEnv*. A null env or id in the
  // JavaMethod needs no check here, since the call below ends in readyToCall().
  callVoid(method.env, object, method.id, args...);
}
template <typename... Args>
bool callBoolean(const JavaMethod& method, jobject object, const Args&... args) {
  return callBoolean(method.env, object, method.id, args...);
}
template <typename... Args>
jint callInt(const JavaMethod& method, jobject object, const Args&... args) {
  return callInt(method.env, object, method.id, args...);
}
template <typename... Args>
float callFloat(const JavaMethod& method, jobject object, const Args&... args) {
  return callFloat(method.env, object, method.id, args...);
}
template <typename... Args>
LocalRef callObject(const JavaMethod& method, jobject object, const Args&... args) {
  return callObject(method.env, object, method.id, args...);
}

template <typename... Args>
void callStaticVoid(const JavaMethod& method, const Args&... args) {
  // The class comes from the JavaMethod itself, so callers pass just the Java arguments.
  callStaticVoid(method.env, method.javaClass(), method.id, args...);
}
template <typename... Args>
bool callStaticBoolean(const JavaMethod& method, const Args&... args) {
  return callStaticBoolean(method.env, method.javaClass(), method.id, args...);
}
template <typename... Args>
jint callStaticInt(const JavaMethod& method, const Args&... args) {
  return callStaticInt(method.env, method.javaClass(), method.id, args...);
}
template <typename... Args>
float callStaticFloat(const JavaMethod& method, const Args&... args) {
  return callStaticFloat(method.env, method.javaClass(), method.id, args...);
}
template <typename... Args>
LocalRef callStaticObject(const JavaMethod& method, const Args&... args) {
  return callStaticObject(method.env, method.javaClass(), method.id, args...);
}

}  // namespace engine::jni
